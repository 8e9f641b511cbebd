// The empty grid drawn from the puzzle's size and pattern: a frame two units
// thick, the lines between the squares, and the blocks filled black.
#include "puzzle/grid_layout.h"

#include "platform/palette.h"

namespace vanto {
namespace {

bool validCell(const Puzzle& puzzle, CellIndex cell) { return cell >= 1 && cell <= puzzle.whiteSquares(); }

}  // namespace

GridGeometry gridGeometry(const Puzzle& puzzle) { return GridGeometry::of(puzzle.width(), puzzle.height()); }

int anchorX(const Puzzle& puzzle, CellIndex cell) {
  return validCell(puzzle, cell) ? gridGeometry(puzzle).anchorX(puzzle.columnOf(cell)) : 0;
}
int anchorY(const Puzzle& puzzle, CellIndex cell) {
  return validCell(puzzle, cell) ? gridGeometry(puzzle).anchorY(puzzle.rowOf(cell)) : 0;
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
}

}  // namespace vanto
