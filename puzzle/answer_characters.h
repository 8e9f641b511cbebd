// Which characters a square takes as typed or as a saved game holds them.
// Every white square takes the capital letters; a square whose answer has a
// digit or a sign in it takes the digits and signs as well, so that the keys
// of a puzzle of letters alone do what they always did (nothing) on its
// squares.
#pragma once

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Whether the answer of a white square holds a character that is not a letter.
bool answerHasSigns(const Puzzle& puzzle, CellIndex cell);
// Whether any square's answer does.
bool puzzleHasSigns(const Puzzle& puzzle);

// Whether the square takes the character; false for a cell outside the grid's
// white squares unless the character is a capital.
bool squareTakes(const Puzzle& puzzle, CellIndex cell, char character);
// Whether it takes every character of the entry (an empty entry: yes).
bool squareTakes(const Puzzle& puzzle, CellIndex cell, const CellEntry& entry);

}  // namespace vanto
