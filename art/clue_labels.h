// The small vector clue numbers in the numbered squares.
#pragma once

#include <string>

#include "art/look.h"
#include "platform/screen.h"
#include "puzzle/grid_geometry.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Needs the grid viewport and window in force; leaves the foreground colour 7
// and the drawing colour 0.
void drawClueLabels(Screen& screen, const Puzzle& puzzle, const Look& look);

// The number of one square as the laid-out labels draw it, drawn again after
// its square was wiped.
void drawSquareLabel(Surface& surface, const Puzzle& puzzle, int row, int column);
// Any number in a square of a laid-out grid, where a square's clue number goes.
void drawNumberInSquare(Surface& surface, const GridGeometry& grid, int row, int column, int number);

// One grid row of Puzzle #14's labels as the single drawing string drawn for
// them, and the grid point it is drawn from (grid rows 0..12).
std::string clueLabelString(int gridRow);
PointSpec clueLabelStart(int gridRow);

}  // namespace vanto
