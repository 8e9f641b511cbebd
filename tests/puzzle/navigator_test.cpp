// Where the arrow keys lead, and where the cursor stands at the start.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

// Before anything is drawn the cursor stands on square 1 with the clues of
// square 1 and their numbers; its anchor comes when it is placed.
TEST(GameStateStart, PutsTheCursorAndCluesOnSquareOne) {
  const GameState state{puzzle14::kWhiteSquares};
  // Slot 0 of the clue tables is unused, so index 1 is the first clue of a direction. Square 1
  // begins both 1 Across and 1 Down, which makes both clue numbers 1.
  EXPECT_EQ(state.cursorCell, 1);
  EXPECT_EQ(state.acrossIndex, 1);
  EXPECT_EQ(state.downIndex, 1);
  EXPECT_EQ(state.acrossClueNumber, kAcrossClueNumbers[1]);
  EXPECT_EQ(state.downClueNumber, kDownClueNumbers[1]);
}

TEST(NextSquare, WrapsAndJumpsBlackSquares) {
  struct Case {
    const char* move;
    // The pointer's type picks the one-argument wrappers of the test support over vanto's
    // functions of the same names, which also take the puzzle.
    CellIndex (*next)(CellIndex);
    CellIndex from, to;
  };
  // Row 0 holds cells 1 to 8 with a black square between 4 and 5: right from 8 wraps to 1, while
  // right from 4 passes the black square to 5. Vertically, 1 and 118 are the two ends of one
  // column.
  const Case cases[] = {
      {"right", cellRightOf, 8, 1},   {"left", cellLeftOf, 1, 8},       {"right", cellRightOf, 4, 5},
      {"right", cellRightOf, 66, 60}, {"left", cellLeftOf, 60, 66},     {"left", cellLeftOf, 45, 44},
      {"right", cellRightOf, 45, 46}, {"right", cellRightOf, 125, 118}, {"left", cellLeftOf, 118, 125},
      {"down", cellBelow, 90, 36},    {"up", cellAbove, 36, 90},        {"up", cellAbove, 1, 118},
      {"down", cellBelow, 118, 1},    {"down", cellBelow, 125, 8},      {"up", cellAbove, 61, 34},
      {"down", cellBelow, 41, 48},    {"down", cellBelow, 45, 54},
  };
  for (const Case& c : cases) EXPECT_EQ(c.next(c.from), c.to) << c.move << " from " << c.from;
}

TEST(NextSquare, StaysInItsLineAndComesBackTheWayItWent) {
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    SCOPED_TRACE(cell);
    for (CellIndex next : {cellRightOf(cell), cellLeftOf(cell)}) {
      EXPECT_NE(next, cell);
      EXPECT_EQ(rowOf(next), rowOf(cell));
    }
    for (CellIndex next : {cellBelow(cell), cellAbove(cell)}) {
      EXPECT_NE(next, cell);
      EXPECT_EQ(columnOf(next), columnOf(cell));
    }
    EXPECT_EQ(cellLeftOf(cellRightOf(cell)), cell);
    EXPECT_EQ(cellAbove(cellBelow(cell)), cell);
    // Cells are numbered in reading order, so within a row the next white square is cell + 1 even
    // across a block. Only a row's last cell wraps, and cell 125 has no successor to compare with.
    const bool lastInRow = cell == puzzle14::kWhiteSquares || rowOf(cell + 1) != rowOf(cell);
    if (!lastInRow) {
      EXPECT_EQ(cellRightOf(cell), cell + 1);
    }
  }
}

TEST(NextSquare, LeadsBackOntoTheGridFromACellOutsideIt) {
  for (CellIndex bad : {0, 126, -5}) {
    EXPECT_EQ(cellRightOf(bad), 1);
    EXPECT_EQ(cellAbove(bad), 1);
  }
}

}  // namespace
}  // namespace vanto
