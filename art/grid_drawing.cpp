// The empty grid drawn from the puzzle's size and pattern: a frame two units
// thick, the lines between the squares, and the blocks filled black.
#include "art/grid_drawing.h"

#include <cmath>

#include "art/grid_bars.h"
#include "platform/palette.h"
#include "puzzle/grid_geometry.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

bool validCell(const Puzzle& puzzle, CellIndex cell) { return cell >= 1 && cell <= puzzle.whiteSquares(); }

constexpr Colour kCircleColour = Colour::darkGrey;
constexpr int kQuarterPoints = 48;

// The pixels of a square's inside, by the lines the square's edges fall on.
struct Inside {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A pixel of the circle is left out where it would touch the square's
// number: a black pixel beside it inside the square.
bool besideNumber(const Surface& surface, const Inside& inside, int x, int y) {
  const int black = number(Colour::black);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (inside.holds(x + dx, y + dy) && surface.pixel(x + dx, y + dy) == black) return true;
  return false;
}

}  // namespace

// The circle runs a pixel clear of the square's lines, centred on the
// square's inside: one quarter is worked out and mirrored into the other
// three, so no rounding pulls it to one side.
void drawSquareCircle(Surface& surface, const Puzzle& puzzle, CellIndex cell) {
  if (!validCell(puzzle, cell)) return;
  const int row = puzzle.rowOf(cell);
  const int column = puzzle.columnOf(cell);
  if (!puzzle.square(row, column).circled) return;
  const GridGeometry grid = gridGeometry(puzzle);
  // Inside the lines, by the pixel rows they fall on; the frame is two units thick.
  const int left = grid.lineX(column) + (column == 0 ? 2 : 1) + 1;
  const int right = grid.lineX(column + 1) - 2;
  const int top = gridPixelRow(grid.lineY(row) + (row == 0 ? 1 : 0)) + 2;
  const int bottom = gridPixelRow(grid.lineY(row + 1)) - 2;
  // Less the pixels a bar takes on any side.
  const PuzzleSquare& square = puzzle.square(row, column);
  const auto bar = [](bool there) { return there ? kBarReach : 0; };
  const Inside inside{left - 1 + bar(barLeftOf(puzzle, row, column)),
                      top - 1 + bar(puzzle.inside(row - 1, column) && puzzle.square(row - 1, column).barBelow),
                      right + 1 - bar(square.barRight), bottom + 1 - bar(square.barBelow)};
  const double halfWidth = (right - left) / 2.0;
  const double halfHeight = (bottom - top) / 2.0;
  const int grey = number(Colour::lightGrey);
  for (int k = 0; k <= kQuarterPoints; ++k) {
    const double angle = 3.14159265358979323846 / 2 * k / kQuarterPoints;
    const int x = right - static_cast<int>(std::lround(halfWidth - halfWidth * std::cos(angle)));
    const int y = bottom - static_cast<int>(std::lround(halfHeight - halfHeight * std::sin(angle)));
    for (const Pixel p : {Pixel{x, y}, Pixel{left + right - x, y}, Pixel{x, top + bottom - y},
                          Pixel{left + right - x, top + bottom - y}}) {
      if (!surface.insideViewport(p)) continue;
      const int shown = surface.pixel(p.x, p.y);
      // Drawn before the number, the circle gives the pixels beside it back.
      const bool clear = !besideNumber(surface, inside, p.x, p.y);
      if (shown == grey && clear) surface.lineBetween(p, p, number(kCircleColour));
      if (shown == number(kCircleColour) && !clear) surface.lineBetween(p, p, grey);
    }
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
