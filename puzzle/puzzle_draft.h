// Questions a made puzzle answers from its squares and words: the draft it
// was made from (to change a puzzle and make it again, or to compare what a
// writer's reader gives back), and the solution of a word.
#pragma once

#include <string>

#include "puzzle/puzzle.h"

namespace vanto {

// A draft that makes the same puzzle again.
PuzzleDraft draftOf(const Puzzle& puzzle);

// The solution letters of the word with that number, a rebus square's
// letters all included; empty when there is no such word.
std::string answerOf(const Puzzle& puzzle, Direction direction, int number);

}  // namespace vanto
