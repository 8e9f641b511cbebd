// The green side panel: its banner, and the solution view shown in its place.
#pragma once

#include "platform/console.h"

namespace vanto {

void drawSidePanel(Screen& screen);
// Shows the solution, waits for one key, puts the banner back.
void showSolution(Console& console);

}  // namespace vanto
