// The clue book: clue numbers and texts of both directions, which clue each
// square belongs to, and the two clue lines below the grid.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/textlayer.h"
#include "puzzle/game_state.h"

namespace vanto {

// A clue text as stored: plain, or (quoted) lead + '"' + fragment + '"' + trail,
// joined when the book is filled.
struct ClueText {
  std::string_view lead;
  std::string_view fragment = {};
  std::string_view trail = {};
  bool quoted = false;
};
// Slot 0 empty; slots 1..29 in ClueIndex order.
extern const std::array<ClueText, kCluesPerDirection + 1> kAcrossClueTexts;
extern const std::array<ClueText, kCluesPerDirection + 1> kDownClueTexts;

// ClueIndex:                                          1  2  3   4   5   6   7   8   9  10  11  12  13  14  15  16  17
// 18  19  20  21  22  23  24  25  26  27  28  29
inline constexpr std::array<int, 30> kAcrossClueNumbers = {0,  1,  5,  9,  10, 12, 13, 15, 16, 18, 19, 20, 21, 23, 25,
                                                           26, 27, 30, 31, 35, 36, 37, 38, 42, 43, 45, 47, 48, 49, 50};
inline constexpr std::array<int, 30> kAcrossWordStarts = {0,  1,  5,  9,  14, 19,  25,  31,  34,  39,
                                                          42, 46, 49, 53, 56, 60,  67,  71,  74,  78,
                                                          82, 85, 88, 93, 96, 102, 108, 113, 118, 122};
inline constexpr std::array<int, 30> kDownClueNumbers = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 14, 17, 22,
                                                         23, 24, 25, 27, 28, 29, 32, 33, 34, 38, 39, 40, 41, 44, 46};
inline constexpr std::array<int, 30> kDownWordStarts = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  18, 19, 30, 36, 52,
                                                        53, 55, 56, 67, 68, 69, 75, 76, 77, 88, 89, 91, 92, 99, 104};

struct ClueBook {
  std::array<std::string, kCluesPerDirection + 1> acrossClues;
  std::array<std::string, kCluesPerDirection + 1> downClues;
};

void fillClueBook(ClueBook& book);
ClueIndex acrossIndexOf(CellIndex cell);
ClueIndex downIndexOf(CellIndex cell);
void updateAcrossClueNumber(GameState& state);
void updateDownClueNumber(GameState& state);
void showAcrossClue(const GameState& state, const ClueBook& book, TextLayer& text);
void showDownClue(const GameState& state, const ClueBook& book, TextLayer& text);
void refreshClueLines(GameState& state, const ClueBook& book, TextLayer& text);

}  // namespace vanto
