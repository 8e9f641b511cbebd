// Where to go is the navigator's (puzzle/navigator); this shows it.
#include "flow/cursor.h"

#include "art/cursor_mark.h"
#include "flow/clue_lines.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

void moveTo(Program& program, CellIndex cell) {
  program.state.cursorCell = cell;
  placeCursor(program);
  drawCursorMark(program.state, program.puzzle, program.console.surface());
}

}  // namespace

void placeCursor(Program& program) {
  // A cell outside the numbering (a damaged saved game) keeps the old anchor
  // and clues; the lines are still printed in full when they follow the
  // cursor.
  const bool follow = program.run.cluesFollowCursor;
  if (locateCursor(program.state, program.puzzle, follow)) {
    if (follow) program.run.cluePage = 0;
  } else {
    program.run.acrossLine = {};
    program.run.downLine = {};
  }
  if (follow) refreshClueLines(program);
}

void moveRight(Program& program) { moveTo(program, cellRightOf(program.puzzle, program.state.cursorCell)); }
void moveLeft(Program& program) { moveTo(program, cellLeftOf(program.puzzle, program.state.cursorCell)); }
void moveDown(Program& program) { moveTo(program, cellBelow(program.puzzle, program.state.cursorCell)); }
void moveUp(Program& program) { moveTo(program, cellAbove(program.puzzle, program.state.cursorCell)); }

}  // namespace vanto
