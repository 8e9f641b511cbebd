// The solution of Puzzle #14: one constant table of the 13 solution rows as
// the solution view prints them, and the letters read from it.
#pragma once

#include <array>
#include <string>

namespace vanto::puzzle14 {

// Row k (0..12) of Puzzle #14's grid as 27 code page 437 bytes: letters at
// the even positions (1-based), 219 for black squares.
std::array<std::string, 13> solutionRows();

}  // namespace vanto::puzzle14
