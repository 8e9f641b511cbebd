// The one bound the readers put on a file's grid: a .puz file gives each side
// in a byte, and the other formats are held to the same 255 squares, so a
// hostile file cannot ask for millions of squares. Every size within it is
// read and can be written; which sizes are played is the play screen's rule
// (puzzle/play_size.h).
#pragma once

#include <string>

namespace vanto {

inline constexpr int kLargestFileSide = 255;

// Why a grid of the size a file gives is not read ("its grid is 300x300, and
// vanto14 reads grids up to 255x255"); empty when it is. Sides under
// one, or missing, are no grid at all.
std::string fileGridRefusal(long long width, long long height);

}  // namespace vanto
