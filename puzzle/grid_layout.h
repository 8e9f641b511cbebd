// The grid of the puzzle in play on the screen: its geometry, and where each
// white square's anchor point lies in grid coordinates. Squares are named by
// their CellIndex, the puzzle's reading-order count. Drawing the grid is
// art/grid_drawing's.
#pragma once

#include "puzzle/game_state.h"
#include "puzzle/grid_geometry.h"
#include "puzzle/puzzle.h"

namespace vanto {

GridGeometry gridGeometry(const Puzzle& puzzle);

// Whether a bar lies on the left edge of a square.
bool barLeftOf(const Puzzle& puzzle, int row, int column);

// 0 for a cell outside the puzzle's numbering.
int anchorX(const Puzzle& puzzle, CellIndex cell);
int anchorY(const Puzzle& puzzle, CellIndex cell);

}  // namespace vanto
