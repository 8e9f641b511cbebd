// The grid of the puzzle in play on the screen: where each white square's
// anchor point lies in grid coordinates, and the drawing of the empty grid.
// Squares are named by their CellIndex, the puzzle's reading-order count.
#pragma once

#include "platform/surface.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_geometry.h"
#include "puzzle/puzzle.h"

namespace vanto {

GridGeometry gridGeometry(const Puzzle& puzzle);

// 0 for a cell outside the puzzle's numbering.
int anchorX(const Puzzle& puzzle, CellIndex cell);
int anchorY(const Puzzle& puzzle, CellIndex cell);

// Draws a square's circle, if it has one, in dark grey on the pixels of the
// square that show grey: its number, its letter and the cursor mark stay.
void drawSquareCircle(Surface& surface, const Puzzle& puzzle, CellIndex cell);

// Draws the empty grid (its circles included) and leaves the grid viewport (0,59)-(639,479) with the
// logical window (0,0)-(639,479) in force.
void drawGrid(Surface& surface, const Puzzle& puzzle);

}  // namespace vanto
