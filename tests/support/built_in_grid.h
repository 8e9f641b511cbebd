// Puzzle #14's grid as the tests name it: lookups by CellIndex on the built-in
// puzzle, and its clue numbers and word starts written out as the expected
// values the numbering must give.
#pragma once

#include <array>

#include "puzzle/builtin_puzzle.h"
#include "puzzle/clue_book.h"
#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"

namespace vanto::testing {

// All lookups below go through this one puzzle, so tests can name a square by its cell alone.
inline const Puzzle& builtIn() { return builtInPuzzle(); }

inline bool isBlack(int row, int column) { return builtIn().isBlock(row, column); }
inline CellIndex cellAt(int row, int column) { return builtIn().cellAt(row, column); }
// -1 for a cell outside the numbering.
inline bool numbered(CellIndex cell) { return cell >= 1 && cell <= builtIn().whiteSquares(); }
inline int rowOf(CellIndex cell) { return numbered(cell) ? builtIn().rowOf(cell) : -1; }
inline int columnOf(CellIndex cell) { return numbered(cell) ? builtIn().columnOf(cell) : -1; }
// From here to cellAbove the cell is passed on unchecked, unlike in rowOf and columnOf. The
// navigator test depends on that to see how the real functions treat cells such as 0 and 126.
inline int anchorX(CellIndex cell) { return vanto::anchorX(builtIn(), cell); }
inline int anchorY(CellIndex cell) { return vanto::anchorY(builtIn(), cell); }
inline ClueIndex acrossIndexOf(CellIndex cell) { return vanto::acrossIndexOf(builtIn(), cell); }
inline ClueIndex downIndexOf(CellIndex cell) { return vanto::downIndexOf(builtIn(), cell); }
inline CellIndex cellRightOf(CellIndex cell) { return vanto::cellRightOf(builtIn(), cell); }
inline CellIndex cellLeftOf(CellIndex cell) { return vanto::cellLeftOf(builtIn(), cell); }
inline CellIndex cellBelow(CellIndex cell) { return vanto::cellBelow(builtIn(), cell); }
inline CellIndex cellAbove(CellIndex cell) { return vanto::cellAbove(builtIn(), cell); }
// Takes the first character of the solution only, and the cell must be numbered, since rowOf and
// columnOf would otherwise hand -1 to square().
inline char solutionLetter(CellIndex cell) { return builtIn().square(rowOf(cell), columnOf(cell)).solution[0]; }

// By ClueIndex, slot 0 unused.
// clang-format off
inline constexpr std::array<int, 30> kAcrossClueNumbers = {0,  1,  5,  9,  10, 12, 13, 15, 16, 18, 19, 20, 21, 23, 25,
                                                           26, 27, 30, 31, 35, 36, 37, 38, 42, 43, 45, 47, 48, 49, 50};
// These are cells, not clue numbers, at the same index as the table above: entry 4 is clue number
// 10, and its word starts at cell 14.
inline constexpr std::array<int, 30> kAcrossWordStarts = {0,  1,  5,  9,  14, 19,  25,  31,  34,  39,
                                                          42, 46, 49, 53, 56, 60,  67,  71,  74,  78,
                                                          82, 85, 88, 93, 96, 102, 108, 113, 118, 122};
// Numbers are shared between the directions, so each list has gaps. 10 is missing here because no
// down word starts at that square, while 12 is in both lists, as its square starts two words.
inline constexpr std::array<int, 30> kDownClueNumbers = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 14, 17, 22,
                                                         23, 24, 25, 27, 28, 29, 32, 33, 34, 38, 39, 40, 41, 44, 46};
// Where a number is in both lists the starts must agree: 12 is across entry 5 and down entry 11,
// and both give cell 19.
inline constexpr std::array<int, 30> kDownWordStarts = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  18, 19, 30, 36, 52,
                                                        53, 55, 56, 67, 68, 69, 75, 76, 77, 88, 89, 91, 92, 99, 104};
// clang-format on

}  // namespace vanto::testing
