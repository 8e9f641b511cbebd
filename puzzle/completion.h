// Whether the grid is solved: every white square holds its solution.
#pragma once

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// False while any square is empty or wrong, and for entries that do not
// belong to the puzzle (a state of another size).
bool gridSolved(const Puzzle& puzzle, const GameState& state);

}  // namespace vanto
