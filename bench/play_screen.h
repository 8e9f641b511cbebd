// A program brought to play without a run: its tables filled, the play
// screen built and the cursor placed on square 1 with its clues, as
// runProgram leaves it when the key loop starts. The play benchmarks start
// from here.
#pragma once

#include "art/cursor_mark.h"
#include "art/letter_glyphs.h"
#include "flow/cursor.h"
#include "flow/program.h"

namespace vanto::bench {

inline void bringToPlay(Console& console, Program& program) {
  console.screen.setDisplayMode(DisplayMode::graphics);
  fillClueBook(program.clueBook);
  fillLetterGlyphs(program.letterGlyphs);
  buildMainScreen(program);
  program.run.cluesFollowCursor = true;
  placeCursor(program);
  drawCursorMark(program.state, program.puzzle, console.surface());
}

}  // namespace vanto::bench
