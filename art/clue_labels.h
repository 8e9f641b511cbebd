// The small vector clue numbers in the fifty numbered squares.
#pragma once

#include "platform/screen.h"

namespace vanto {

// Needs the grid viewport and window in force; leaves the foreground colour 7
// and the drawing colour 0.
void drawClueLabels(Screen& screen);

}  // namespace vanto
