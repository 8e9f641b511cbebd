// The saved-game file as bytes: two CR LF lines, the white squares (125 for
// Puzzle #14; a letter or byte 255 for an empty square) and the cursor square
// as " N "; a game of a puzzle with rebus squares adds a third,
// "rebus: CELL=LETTERS ..." for the squares holding several letters (their
// first letter stays in line 1; the built-in puzzle has none). Reading is forgiving, because a damaged or foreign file
// must never upset play. The tools' section may follow these lines (tool_save.h); the reader here
// never looks that far. Where the bytes are kept is the host's affair (its SaveStore).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

inline constexpr std::string_view kSaveFileName = "vanto14.sav";
inline constexpr char kEmptySquareByte = static_cast<char>(255);

// What the reader takes from a file: line 1 (at most one byte per white
// square) and the cursor square, which is 1 when line 2 is missing, not a
// number or out of range.
struct SaveFileContents {
  std::string squares;
  CellIndex cursorCell = 1;
  std::vector<std::pair<CellIndex, std::string>> rebusEntries;  // line 3, cells in range
};

SaveFileContents parseSaveFile(std::string_view bytes, int whiteSquares = 125);
std::string formatSaveFile(const GameState& state);
// How far the saved game in the bytes has got, as the puzzle lists say it:
// "not started", "N of M squares" or "solved", and the time played when the
// tools' section keeps one ("5 of 125 squares, 3:12").
std::string progressOfSavedGame(const Puzzle& puzzle, std::string_view bytes);

}  // namespace vanto
