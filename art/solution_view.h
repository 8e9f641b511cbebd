// The solution view: the solved grid printed as text in the side panel, ruled
// into squares in red, with the black squares' blocks covered in grey, and
// its prompt below.
#pragma once

#include "platform/screen.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {

// Draws over the panel only, so play goes on where it was once the banner is
// put back (drawSidePanel). The rows take whatever foreground colour the last
// text left; the prompt leaves it red.
// Puzzle #14's is its own table of rows; any other puzzle's a small grid of
// its letters, or, when its solution is scrambled, a notice that it is locked.
void drawSolutionView(Screen& screen, const Puzzle& puzzle = builtInPuzzle());

}  // namespace vanto
