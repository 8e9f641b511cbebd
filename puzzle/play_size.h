// The grids the play screen can show: from 3x3 to 21x21 squares. The grid
// area is the same at every size (GridGeometry); past 21 squares a side its
// squares would be under 14 units, too small for a clue number above a
// letter. A puzzle of another size is still a puzzle (the files convert it);
// it is only refused for play.
#pragma once

#include <string>

#include "puzzle/puzzle.h"

namespace vanto {

inline constexpr int kSmallestPlayedSide = 3;
inline constexpr int kLargestPlayedSide = 21;

// Why the play screen cannot show the puzzle, a phrase for "cannot open
// FILE: REASON" ("its grid is 25x25, and grids from 3x3 to 21x21 can be
// played"); empty when it can.
std::string playRefusal(const Puzzle& puzzle);

}  // namespace vanto
