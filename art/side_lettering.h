// The attribution that runs down beside the grid, in thin red capitals turned
// to read from top to bottom.
#pragma once

#include "platform/surface.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Needs the grid viewport and window in force.
void drawSideLettering(Surface& surface, const Puzzle& puzzle);

}  // namespace vanto
