// The header bar of the play screen: the small logo over a blue bar on white,
// and the puzzle's two header lines.
#pragma once

#include "platform/screen.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Leaves the whole-screen viewport with no window, and the foreground colour 0.
void drawHeaderBar(Screen& screen, const Puzzle& puzzle);

}  // namespace vanto
