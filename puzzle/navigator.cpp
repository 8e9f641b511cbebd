// Arrow-key moves over the white squares, placing the cursor, and its mark.
#include "puzzle/navigator.h"

#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr bool validCell(CellIndex cell) { return cell >= 1 && cell <= kWhiteSquares; }

// Steps along a row or column, wrapping at the edges and jumping black
// squares. Every row and column holds white squares, so this ends. From a
// cell outside the grid's numbering (a damaged saved game) a move goes to
// square 1, which puts the player back on the grid.
CellIndex nextWhite(CellIndex cell, int dRow, int dColumn) {
  if (!validCell(cell)) return 1;
  int row = rowOf(cell);
  int column = columnOf(cell);
  do {
    row = (row + dRow + kGridSize) % kGridSize;
    column = (column + dColumn + kGridSize) % kGridSize;
  } while (isBlack(row, column));
  return cellAt(row, column);
}

constexpr Colour kMarkColour = Colour::red;
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square
constexpr int kMarkLength = 12;

void drawMark(const GameState& state, Surface& surface, Colour colour) {
  // The left end is plotted in grey first only to place the pen; the line
  // covers it.
  for (const int y : {int{state.cursorY}, state.cursorY + 1}) {
    surface.plot(PointSpec::at(state.cursorX, y), kSquareColour);
    surface.drawLine(std::nullopt, PointSpec::at(state.cursorX + kMarkLength, y), colour);
  }
}

void moveTo(CellIndex cell, GameState& state, const ClueBook& book, Screen& screen) {
  state.cursorCell = cell;
  placeCursor(state, book, screen);
  drawCursorMark(state, screen.surface);
}

}  // namespace

CellIndex cellRightOf(CellIndex cell) { return nextWhite(cell, 0, 1); }
CellIndex cellLeftOf(CellIndex cell) { return nextWhite(cell, 0, -1); }
CellIndex cellBelow(CellIndex cell) { return nextWhite(cell, 1, 0); }
CellIndex cellAbove(CellIndex cell) { return nextWhite(cell, -1, 0); }

void placeCursor(GameState& state, const ClueBook& book, Screen& screen) {
  // A cell outside 1..125 keeps the old anchor and clues; the lines are still
  // redrawn when they follow the cursor.
  if (validCell(state.cursorCell)) {
    state.cursorY = static_cast<std::int16_t>(anchorY(state.cursorCell));
    state.cursorX = static_cast<std::int16_t>(anchorX(state.cursorCell));
    if (state.cluesFollowCursor) {
      state.acrossIndex = acrossIndexOf(state.cursorCell);
      state.downIndex = downIndexOf(state.cursorCell);
    }
  }
  if (state.cluesFollowCursor) refreshClueLines(state, book, screen.text);
}

void drawCursorMark(const GameState& state, Surface& surface) { drawMark(state, surface, kMarkColour); }
void eraseCursorMark(const GameState& state, Surface& surface) { drawMark(state, surface, kSquareColour); }

void moveRight(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellRightOf(state.cursorCell), state, book, screen);
}
void moveLeft(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellLeftOf(state.cursorCell), state, book, screen);
}
void moveDown(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellBelow(state.cursorCell), state, book, screen);
}
void moveUp(GameState& state, const ClueBook& book, Screen& screen) {
  moveTo(cellAbove(state.cursorCell), state, book, screen);
}

}  // namespace vanto
