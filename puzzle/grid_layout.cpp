// Where the squares of the puzzle in play lie: the geometry of its size, and
// each white square's anchor from its row and column.
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

bool validCell(const Puzzle& puzzle, CellIndex cell) { return cell >= 1 && cell <= puzzle.whiteSquares(); }

}  // namespace

GridGeometry gridGeometry(const Puzzle& puzzle) { return GridGeometry::of(puzzle.width(), puzzle.height()); }

bool barLeftOf(const Puzzle& puzzle, int row, int column) {
  return puzzle.inside(row, column - 1) && puzzle.square(row, column - 1).barRight;
}

int anchorX(const Puzzle& puzzle, CellIndex cell) {
  return validCell(puzzle, cell) ? gridGeometry(puzzle).anchorX(puzzle.columnOf(cell)) : 0;
}
int anchorY(const Puzzle& puzzle, CellIndex cell) {
  return validCell(puzzle, cell) ? gridGeometry(puzzle).anchorY(puzzle.rowOf(cell)) : 0;
}

}  // namespace vanto
