// The empty grid of the puzzle in play, and the circles of its circled
// squares, drawn from the puzzle's size and pattern.
#pragma once

#include "platform/surface.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Draws a square's circle, if it has one, in dark grey on the pixels of the
// square that show grey: its number, its letter and the cursor mark stay.
void drawSquareCircle(Surface& surface, const Puzzle& puzzle, CellIndex cell);

// Draws the empty grid (its circles and bars included) and leaves the grid viewport
// (0,59)-(639,479) with the logical window (0,0)-(639,479) in force.
void drawGrid(Surface& surface, const Puzzle& puzzle);

}  // namespace vanto
