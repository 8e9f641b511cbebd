// The solution view: the solved grid printed as text in the side panel, ruled
// into squares in red, with the black squares' blocks covered in grey, and
// its prompt below.
#pragma once

#include "art/look.h"
#include "platform/screen.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Draws over the panel only, so play goes on where it was once the banner is
// put back (drawSidePanel). The rows take whatever foreground colour the last
// text left; the prompt leaves it red.
// The fixed look prints Puzzle #14's table of rows; the laid-out one draws a
// small grid of the puzzle's letters, or, when its solution is scrambled, a
// notice that it is locked.
void drawSolutionView(Screen& screen, const Puzzle& puzzle, const Look& look);

}  // namespace vanto
