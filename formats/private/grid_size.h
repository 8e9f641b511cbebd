// The one bound the readers put on a file's grid. Above, a .puz file gives
// each side in a byte, and the other formats are held to the same 255
// squares, so a hostile file cannot ask for millions of squares. Below, the
// plain-text format is told from other text by a grid row of three squares
// or more, so a narrower grid could be written but not found again; every
// format is held to the same three. Every size within the bound is read and
// can be written; which sizes are played is the play screen's rule
// (puzzle/play_size.h).
#pragma once

#include <string>

namespace vanto {

inline constexpr int kSmallestFileSide = 3;
inline constexpr int kLargestFileSide = 255;

// Why a grid of the size a file gives is not read ("its grid is 300x300, and
// vanto14 reads grids from 3x3 to 255x255"); empty when it is. Sides under
// one, or missing, are no grid at all.
std::string fileGridRefusal(long long width, long long height);

}  // namespace vanto
