// The empty grid drawn from the puzzle's size and pattern: a frame two units
// thick, the lines between the squares, and the blocks filled black.
#include "art/grid_drawing.h"

#include <cmath>

#include "art/grid_bars.h"
#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

bool validCell(const Puzzle& puzzle, CellIndex cell) { return cell >= 1 && cell <= puzzle.whiteSquares(); }

constexpr Colour kCircleColour = Colour::darkGrey;
constexpr int kCirclePoints = 96;

}  // namespace

void drawSquareCircle(Surface& surface, const Puzzle& puzzle, CellIndex cell) {
  if (!validCell(puzzle, cell)) return;
  const int row = puzzle.rowOf(cell);
  const int column = puzzle.columnOf(cell);
  if (!puzzle.square(row, column).circled) return;
  // In pixels: inside the square's lines, one pixel clear of them.
  const GridGeometry grid = gridGeometry(puzzle);
  const double left = grid.lineX(column) + 2;
  const double right = grid.lineX(column + 1) - 2;
  const double top = gridPixelRow(grid.lineY(row)) + 2;
  const double bottom = gridPixelRow(grid.lineY(row + 1)) - 2;
  const double centreX = (left + right) / 2;
  const double centreY = (top + bottom) / 2;
  const int grey = number(Colour::lightGrey);
  for (int k = 0; k < kCirclePoints; ++k) {
    const double angle = 2 * 3.14159265358979323846 * k / kCirclePoints;
    const Pixel p{static_cast<int>(std::lround(centreX + (right - centreX - 0.4) * std::cos(angle))),
                  static_cast<int>(std::lround(centreY + (bottom - centreY - 0.4) * std::sin(angle)))};
    if (surface.insideViewport(p) && surface.pixel(p.x, p.y) == grey) surface.lineBetween(p, p, number(kCircleColour));
  }
}

void drawGrid(Surface& surface, const Puzzle& puzzle) {
  surface.setViewport(0, 59, 639, 479, Colour::lightGrey);
  surface.setWindow(0, 0, 639, 479);

  const GridGeometry grid = gridGeometry(puzzle);
  surface.drawBox(PointSpec::at(grid.left, grid.top), PointSpec::at(grid.right(), grid.bottom()), Colour::black);
  surface.drawBox(PointSpec::at(grid.left + 1, grid.top + 1), PointSpec::at(grid.right() - 1, grid.bottom() - 1),
                  Colour::black);
  for (int column = 1; column < grid.columns; ++column) {
    const int x = grid.lineX(column);
    surface.drawLine(PointSpec::at(x, grid.top + 1), PointSpec::at(x, grid.bottom() - 1), Colour::black);
  }
  // The last of these lies on the frame's inner bottom edge.
  for (int row = 1; row <= grid.rows; ++row) {
    const int y = grid.lineY(row);
    surface.drawLine(PointSpec::at(grid.left + 1, y), PointSpec::at(grid.right() - 1, y), Colour::black);
  }

  // Each seed lies just inside the square's top-left corner, so a fill
  // bounded by black covers that square's interior and nothing more.
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      if (!puzzle.isBlock(row, column)) continue;
      surface.floodFill(PointSpec::at(grid.lineX(column) + 3, grid.lineY(row) + 3), Colour::black, Colour::black);
    }
  }
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) drawSquareCircle(surface, puzzle, cell);
  drawGridBars(surface, puzzle);
}

}  // namespace vanto
