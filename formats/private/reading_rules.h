// What every reader holds a file to, alike in every format: the puzzle
// kinds vanto14 does not play, named in one line; a block the solution
// lacks; clue labels kept as printed; and, once a puzzle is made, the clues
// and rebus answers it can play.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/puzzle.h"

namespace vanto {

// The longest rebus answer a file may give: what a square can hold as it is
// typed and saved.
inline constexpr int kLongestRebusAnswer = 32;

// "it is a marching-bands puzzle": the one line that refuses a kind
// ("coded", "arrowword").
std::string kindRefusal(std::string_view kind);

// The refusal of a puzzle whose clue lists have these names ("Rows",
// "Bands"), none of them Across or Down: the kind the names tell, or the
// names themselves.
std::string varietyListsRefusal(const std::vector<std::string>& names);

// "its grid has a block at row 2, column 3 where its solution has a letter"
// (square index row by row).
std::string blockWithoutSolution(std::size_t index, int width);

// A clue whose file prints printed as its label: the number it starts with,
// and the label kept when it is more than that number ("2-3", "F-7", "•").
PuzzleClue labelledClue(std::string_view printed, std::string text);

// Why a made puzzle cannot be played as its file gives it, or empty: a clue
// numbered for no word of its grid, a rebus answer longer than a square holds.
std::string madePuzzleFault(const Puzzle& puzzle);

}  // namespace vanto
