// Puzzle #14, the puzzle the program brings with it: its pattern and its clue
// texts as constant tables, and the one Puzzle value made from them with its
// solution rows (puzzle/solution.cpp) and its words.
#pragma once

#include <array>
#include <string_view>

#include "puzzle/puzzle.h"

namespace vanto {

namespace puzzle14 {

inline constexpr int kGridSize = 13;
inline constexpr int kWhiteSquares = 125;
inline constexpr int kCluesPerDirection = 29;

// X = black square, . = white square.
inline constexpr std::array<std::string_view, kGridSize> kGridLayout = {
    "XX....X....XX",  //  0: cells   1-8
    "X.....X.....X",  //  1: cells   9-18
    "......X......",  //  2: cells  19-30
    "...X.....X...",  //  3: cells  31-41
    "...XXX.XXX...",  //  4: cells  42-48
    "....X...X....",  //  5: cells  49-59
    "XXX.......XXX",  //  6: cells  60-66
    "....X...X....",  //  7: cells  67-77
    "...XXX.XXX...",  //  8: cells  78-84
    "...X.....X...",  //  9: cells  85-95
    "......X......",  // 10: cells  96-107
    "X.....X.....X",  // 11: cells 108-117
    "XX....X....XX",  // 12: cells 118-125
};

// A clue text as stored: plain, or (quoted) lead + '"' + fragment + '"' + trail,
// joined when the puzzle is made.
struct ClueText {
  std::string_view lead;
  std::string_view fragment = {};
  std::string_view trail = {};
  bool quoted = false;
};
// Slot 0 empty; slots 1..29 in number order.
extern const std::array<ClueText, kCluesPerDirection + 1> kAcrossClueTexts;
extern const std::array<ClueText, kCluesPerDirection + 1> kDownClueTexts;

}  // namespace puzzle14

// The built-in puzzle, made once on first use.
const Puzzle& builtInPuzzle();

}  // namespace vanto
