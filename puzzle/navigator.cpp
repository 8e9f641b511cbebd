// Arrow-key moves over the white squares, placing the cursor, and its mark.
#include "puzzle/navigator.h"

#include "platform/palette.h"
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

constexpr Colour kMarkColour = Colour::red;
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square
void drawMark(const GameState& state, const ClueBook& book, Surface& surface, Colour colour) {
  const int length = gridGeometry(*book.puzzle).markLength;
  // The left end is plotted in grey first only to place the pen; the line
  // covers it.
  for (const int y : {int{state.cursorY}, state.cursorY + 1}) {
    surface.plot(PointSpec::at(state.cursorX, y), kSquareColour);
    surface.drawLine(std::nullopt, PointSpec::at(state.cursorX + length, y), colour);
  }
}

void moveTo(CellIndex cell, GameState& state, const ClueBook& book, Screen& screen) {
  state.cursorCell = cell;
  placeCursor(state, book, screen);
  drawCursorMark(state, book, screen.surface);
}

}  // namespace

CellIndex cellRightOf(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, 0, 1); }
CellIndex cellLeftOf(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, 0, -1); }
CellIndex cellBelow(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, 1, 0); }
CellIndex cellAbove(const Puzzle& puzzle, CellIndex cell) { return nextWhite(puzzle, cell, -1, 0); }

void placeCursor(GameState& state, const ClueBook& book, Screen& screen) {
  // A cell outside the numbering keeps the old anchor and clues; the lines
  // are still redrawn when they follow the cursor.
  const Puzzle& puzzle = *book.puzzle;
  if (validCell(puzzle, state.cursorCell)) {
    state.cursorY = static_cast<std::int16_t>(anchorY(puzzle, state.cursorCell));
    state.cursorX = static_cast<std::int16_t>(anchorX(puzzle, state.cursorCell));
    if (state.cluesFollowCursor) {
      state.cluePage = 0;
      state.acrossIndex = acrossIndexOf(puzzle, state.cursorCell);
      state.downIndex = downIndexOf(puzzle, state.cursorCell);
    }
  }
  if (state.cluesFollowCursor) refreshClueLines(state, book, screen.text);
}

void drawCursorMark(const GameState& state, const ClueBook& book, Surface& surface) {
  drawMark(state, book, surface, kMarkColour);
}
void eraseCursorMark(const GameState& state, const ClueBook& book, Surface& surface) {
  drawMark(state, book, surface, kSquareColour);
  drawSquareCircle(surface, *book.puzzle, state.cursorCell);
}

void moveRight(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellRightOf(*book.puzzle, state.cursorCell), state, book, screen);
}
void moveLeft(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellLeftOf(*book.puzzle, state.cursorCell), state, book, screen);
}
void moveDown(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellBelow(*book.puzzle, state.cursorCell), state, book, screen);
}
void moveUp(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellAbove(*book.puzzle, state.cursorCell), state, book, screen);
}

}  // namespace vanto
