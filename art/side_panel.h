// The green side panel and its banner, which the prompts and the solution
// view draw over and put back.
#pragma once

#include "platform/screen.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {

// Leaves the foreground colour 14 and the pen at the grid point (500,10).
// A puzzle other than the built-in one shows its own theme or notes, and a
// line that tells when its grid is solved.
void drawSidePanel(Screen& screen, const Puzzle& puzzle = builtInPuzzle(), bool solved = false);

// The panel's green rectangle alone, which both views start from.
void drawPanelArea(Surface& surface);

}  // namespace vanto
