// The bars of a barred grid: thick black lines on the edges between squares
// where words stop, drawn over the grid's thin lines, and the same bars in
// the solution view's small grid.
#pragma once

#include "platform/surface.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// A bar is this many pixels thick, centred on the line it lies on: one pixel
// of it inside each square, clear of the numbers, letters and cursor mark.
inline constexpr int kBarThickness = 3;

// Every bar of the grid in play, in black. Needs the grid viewport and window
// of drawGrid in force.
void drawGridBars(Surface& surface, const Puzzle& puzzle);

// The bars on the four sides of one square, drawn again after its inside has
// been painted over.
void drawSquareBars(Surface& surface, const Puzzle& puzzle, CellIndex cell);

// The bars of a small grid of squares `square` units each way from (left, top)
// in grid units, in `colour`.
void drawSmallGridBars(Surface& surface, const Puzzle& puzzle, int left, int top, int square, Colour colour);

}  // namespace vanto
