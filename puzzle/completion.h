// Whether the grid is solved: every white square holds its solution; and
// the window title that tells it.
#pragma once

#include <string>

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// False while any square is empty or wrong, and for entries that do not
// belong to the puzzle (a state of another size).
bool gridSolved(const Puzzle& puzzle, const GameState& state);

// What a window's title says while a puzzle is played: its name and, once
// the grid is solved, that it is, in UTF-8 (no control characters): "vanto14
// - Puzzle #14 crossword", "vanto14 - Café Corners crossword - solved".
std::string playTitle(const Puzzle& puzzle, bool solved);

}  // namespace vanto
