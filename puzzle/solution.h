// The solution of the puzzle: one constant table of the 13 solution rows as
// the solution view prints them, and the letters read from it.
#pragma once

#include <array>
#include <string>

#include "puzzle/game_state.h"

namespace vanto {

// Row k (0..12) of the grid as 27 code page 437 bytes: letters at the even
// positions (1-based), 219 for black squares.
std::array<std::string, 13> solutionRows();
// The solution letter of a white square, 'A'..'Z'.
char solutionLetter(CellIndex cell);

}  // namespace vanto
