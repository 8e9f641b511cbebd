// The program sequence and the composition of the play screen. Each step is a
// phase of its own; this file only keeps their order.
#include "flow/program.h"

#include "art/clue_labels.h"
#include "art/side_panel.h"
#include "art/title_screen.h"
#include "flow/closing_screen.h"
#include "flow/key_loop.h"
#include "flow/keyboard_locks.h"
#include "flow/panels.h"
#include "flow/saved_game.h"
#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"

namespace vanto {

int runProgram(Program& program) {
  Console& console = program.console;
  Screen& screen = console.screen;
  GameState& state = program.state;

  // 1. Graphics mode and the title screen.
  screen.setDisplayMode(DisplayMode::graphics);
  const KeyCode titleKey = showTitleScreen(console);

  // 2. Esc on the title goes straight to the closing screen.
  if (titleKey != kEscapeKey) {
    // 3.
    screen.surface.clearViewport();
    // 4.
    takeKeyboardLocks(state, console.keyboard);

    // 5.
    screen.surface.resetViewport();
    screen.clearScreen();

    // 6. The tables, empty, then filled.
    program.letterGlyphs = {};
    state.cellEntries = {};
    program.clueBook = {};
    fillClueBook(program.clueBook);
    fillLetterGlyphs(program.letterGlyphs);

    // 7.
    buildMainScreen(program);

    // 8. From here on the error trap is in force.
    loadSavedGame(program);

    // 9. A fresh game starts on square 1 with its clues.
    if (!state.resumed) {
      state.cursorCell = 1;
      state.cluesFollowCursor = 1;
      placeCursor(state, program.clueBook, screen);
      drawCursorMark(state, screen.surface);
    }

    // 10.
    program.playing = true;
    runKeyLoop(program);

    // 11.
    offerSave(program);
  }

  // 12.
  showClosingScreen(program);
  return 0;
}

void buildMainScreen(Program& program) {
  Screen& screen = program.console.screen;
  GameState& state = program.state;

  drawHeaderBar(screen);
  drawGrid(screen.surface);  // its viewport and window stay for the rest of play
  drawClueLabels(screen);
  drawSideLettering(screen.surface);
  drawSidePanel(screen);

  state.cursorX = 69;
  state.cursorY = 35;
  state.cursorCell = 1;

  drawPanels(screen.text);

  state.acrossIndex = 1;
  state.downIndex = 1;
  updateDownClueNumber(state);
  showDownClue(state, program.clueBook, screen.text);
  updateAcrossClueNumber(state);
  showAcrossClue(state, program.clueBook, screen.text);
}

}  // namespace vanto
