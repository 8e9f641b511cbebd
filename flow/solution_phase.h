// The solution view as play shows it: drawn over the side panel, held until a
// key, then the banner put back, so play goes on where it was.
#pragma once

#include "art/look.h"
#include "platform/console.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Takes exactly one key, whole; leaves the foreground colour 14.
void showSolution(Console& console, const Puzzle& puzzle, const Look& look, bool solved);

}  // namespace vanto
