// The green side panel: its banner, and the solution view shown in its place.
#pragma once

#include "platform/console.h"

namespace vanto {

// Leaves the foreground colour 14 and the pen at the grid point (500,10).
void drawSidePanel(Screen& screen);
// Shows the solution, waits for one key, puts the banner back.
void showSolution(Console& console);

// The panel's green rectangle alone, which both views start from.
void drawPanelArea(Surface& surface);

}  // namespace vanto
