// Arrow-key moves over the white squares, and where the cursor stands.
#include "puzzle/navigator.h"

#include "puzzle/clue_book.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

bool validCell(const Puzzle& puzzle, CellIndex cell) { return cell >= 1 && cell <= puzzle.whiteSquares(); }

// Steps along a row or column, wrapping at the edges and jumping black
// squares. The square it starts from is white, so this ends, at the latest
// back on that square. From a cell outside the grid's numbering (a damaged
// saved game) a move goes to square 1, which puts the player back on the grid.
CellIndex nextWhite(const Puzzle& puzzle, CellIndex cell, int dRow, int dColumn) {
  if (!validCell(puzzle, cell)) return 1;
  int row = puzzle.rowOf(cell);
  int column = puzzle.columnOf(cell);
  do {
    row = (row + dRow + puzzle.height()) % puzzle.height();
    column = (column + dColumn + puzzle.width()) % puzzle.width();
  } while (puzzle.isBlock(row, column));
  return puzzle.cellAt(row, column);
}

}  // namespace

CellIndex cellRightOf(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, 0, 1); }
CellIndex cellLeftOf(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, 0, -1); }
CellIndex cellBelow(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, 1, 0); }
CellIndex cellAbove(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, -1, 0); }

bool locateCursor(GameState& state, const Puzzle& puzzle, bool withClues) {
  if (!validCell(puzzle, state.cursorCell)) return false;
  state.cursorY = static_cast<std::int16_t>(anchorY(puzzle, state.cursorCell));
  state.cursorX = static_cast<std::int16_t>(anchorX(puzzle, state.cursorCell));
  if (withClues) {
    state.acrossIndex = acrossIndexOf(puzzle, state.cursorCell);
    state.downIndex = downIndexOf(puzzle, state.cursorCell);
  }
  return true;
}

}  // namespace vanto
