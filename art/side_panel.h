// The green side panel and its banner, which the prompts and the solution
// view draw over and put back.
#pragma once

#include "platform/screen.h"

namespace vanto {

// Leaves the foreground colour 14 and the pen at the grid point (500,10).
void drawSidePanel(Screen& screen);

// The panel's green rectangle alone, which both views start from.
void drawPanelArea(Surface& surface);

}  // namespace vanto
