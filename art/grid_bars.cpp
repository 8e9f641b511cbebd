// Bars are drawn by the pixel rows and columns their lines fall on, so a bar
// covers its line and one pixel on each side of it, whatever the square size.
// Each runs one pixel past the ends of its edge inside the grid, so two bars
// meeting at a corner join without a notch; at the frame it stops.
#include "art/grid_bars.h"

#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

// Where a grid is drawn: its squares' boundary lines in grid units.
struct BarGrid {
  int left;
  int top;
  int square;
  int columns;
  int rows;
  int lineX(int column) const { return left + square * column; }
  int lineY(int row) const { return top + square * row; }
};

void barRightOf(Surface& surface, const BarGrid& grid, int row, int column, int colour) {
  const int x = grid.lineX(column + 1);
  const int top = gridPixelRow(grid.lineY(row)) - (row > 0 ? 1 : 0);
  const int bottom = gridPixelRow(grid.lineY(row + 1)) + (row + 1 < grid.rows ? 1 : 0);
  for (int k = -kBarThickness / 2; k <= kBarThickness / 2; ++k)
    surface.lineBetween(Pixel{x + k, top}, Pixel{x + k, bottom}, colour);
}

void barBelow(Surface& surface, const BarGrid& grid, int row, int column, int colour) {
  const int y = gridPixelRow(grid.lineY(row + 1));
  const int left = grid.lineX(column) - (column > 0 ? 1 : 0);
  const int right = grid.lineX(column + 1) + (column + 1 < grid.columns ? 1 : 0);
  for (int k = -kBarThickness / 2; k <= kBarThickness / 2; ++k)
    surface.lineBetween(Pixel{left, y + k}, Pixel{right, y + k}, colour);
}

// The bars a square owns: on its right and lower edges.
void ownBars(Surface& surface, const Puzzle& puzzle, const BarGrid& grid, int row, int column, int colour) {
  if (!puzzle.inside(row, column)) return;
  const PuzzleSquare& square = puzzle.square(row, column);
  if (square.barRight) barRightOf(surface, grid, row, column, colour);
  if (square.barBelow) barBelow(surface, grid, row, column, colour);
}

void allBars(Surface& surface, const Puzzle& puzzle, const BarGrid& grid, int colour) {
  for (int row = 0; row < puzzle.height(); ++row)
    for (int column = 0; column < puzzle.width(); ++column) ownBars(surface, puzzle, grid, row, column, colour);
}

BarGrid playGrid(const Puzzle& puzzle) {
  const GridGeometry geometry = gridGeometry(puzzle);
  return {geometry.left, geometry.top, geometry.square, geometry.columns, geometry.rows};
}

}  // namespace

void drawGridBars(Surface& surface, const Puzzle& puzzle) {
  allBars(surface, puzzle, playGrid(puzzle), number(Colour::black));
}

void drawSquareBars(Surface& surface, const Puzzle& puzzle, CellIndex cell) {
  if (cell < 1 || cell > puzzle.whiteSquares()) return;
  const int row = puzzle.rowOf(cell);
  const int column = puzzle.columnOf(cell);
  const BarGrid grid = playGrid(puzzle);
  const int black = number(Colour::black);
  ownBars(surface, puzzle, grid, row, column, black);
  ownBars(surface, puzzle, grid, row, column - 1, black);  // its left edge
  ownBars(surface, puzzle, grid, row - 1, column, black);  // its top edge
}

void drawSmallGridBars(Surface& surface, const Puzzle& puzzle, int left, int top, int square, Colour colour) {
  allBars(surface, puzzle, BarGrid{left, top, square, puzzle.width(), puzzle.height()}, number(colour));
}

}  // namespace vanto
