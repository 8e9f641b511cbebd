// The green side panel and its banner, which the prompts and the solution
// view draw over and put back.
#pragma once

#include "art/look.h"
#include "platform/screen.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Leaves the foreground colour 14 and the pen at the grid point (500,10).
// The fixed banner stays as it is; a banner of the puzzle's words shows its
// notes or title, and a line that tells when its grid is solved.
void drawSidePanel(Screen& screen, const Puzzle& puzzle, const Look& look, bool solved);

// The panel's green rectangle alone, which both views start from.
void drawPanelArea(Surface& surface);

}  // namespace vanto
