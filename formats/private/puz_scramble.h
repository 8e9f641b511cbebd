// Locked solutions of the binary format: the scrambling that locks one (the
// unscrambling, and the key search a full grid needs, are the puzzle's own:
// puzzle/locked_solution.h).
#pragma once

#include <string>

#include "puzzle/locked_solution.h"

namespace vanto {

// The letters scrambled with a key of four digits 1..9.
std::string scrambledLetters(std::string letters, int key);

}  // namespace vanto
