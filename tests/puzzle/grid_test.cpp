// The grid pattern, the numbering of its white squares and their anchor
// points.
#include <gtest/gtest.h>

#include "puzzle/grid_layout.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

// Checks the built-in grid's cell numbering against rows, columns and drawing positions, in both
// directions: from cell to place and from place back to cell. Each CellPlace holds one cell with
// the values expected for it. Cells run from 1 to 125 over the white squares, and the last test
// covers what lookups give outside that range or outside the grid.
struct CellPlace {
  CellIndex cell;
  int row, column, x, y;
};

TEST(GridLayout, CellsLieWhereTheirNumbersSay) {
  const CellPlace cases[] = {
      {1, 0, 2, 69, 35},    {8, 0, 10, 261, 35},   {9, 1, 1, 45, 59},       {45, 4, 6, 165, 131},
      {61, 6, 4, 117, 179}, {65, 6, 8, 213, 179},  {66, 6, 9, 237, 179},    {67, 7, 0, 21, 204},
      {81, 8, 6, 165, 228}, {118, 12, 2, 69, 324}, {125, 12, 10, 261, 324},
  };
  for (const CellPlace& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(rowOf(c.cell), c.row);
    EXPECT_EQ(columnOf(c.cell), c.column);
    // x is 21 + 24 * column, so cell 1 in column 2 lies at 69.
    EXPECT_EQ(anchorX(c.cell), c.x);
    EXPECT_EQ(anchorY(c.cell), c.y);
    EXPECT_EQ(cellAt(c.row, c.column), c.cell);
  }
}

TEST(GridLayout, AnchorsFollowTheirRowAndColumnLists) {
  // Listed rather than computed: rows are 24 apart except between rows 6 and 7, where the step
  // from 179 to 204 is 25.
  const int ys[puzzle14::kGridSize] = {35, 59, 83, 107, 131, 155, 179, 204, 228, 252, 276, 300, 324};
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    EXPECT_EQ(anchorX(cell), 21 + 24 * columnOf(cell)) << cell;
    EXPECT_EQ(anchorY(cell), ys[rowOf(cell)]) << cell;
  }
}

TEST(GridLayout, NumbersTheWhiteSquaresInReadingOrder) {
  // Each entry is the one before plus that row's white squares: row 0 has 8, so row 1 starts at 9;
  // row 1 has 10, so row 2 starts at 19.
  const int firstOfRow[puzzle14::kGridSize] = {1, 9, 19, 31, 42, 49, 60, 67, 78, 85, 96, 108, 118};
  CellIndex expected = 0;
  int black = 0;
  for (int r = 0; r < puzzle14::kGridSize; ++r) {
    bool first = true;
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      if (isBlack(r, c)) {
        ++black;
        // Black squares have no cell number and do not advance the count.
        EXPECT_EQ(cellAt(r, c), 0) << r << "," << c;
        continue;
      }
      ++expected;
      if (first) {
        EXPECT_EQ(expected, firstOfRow[r]) << r;
      }
      first = false;
      EXPECT_EQ(cellAt(r, c), expected);
      EXPECT_EQ(rowOf(expected), r);
      EXPECT_EQ(columnOf(expected), c);
    }
  }
  EXPECT_EQ(expected, 125);
  // 125 white and 44 black make up the 169 squares.
  EXPECT_EQ(black, 44);
  EXPECT_EQ(cellAt(0, 0), 0);
  EXPECT_EQ(cellAt(6, 12), 0);
}

TEST(GridLayout, IsSymmetricWithSevenWhiteSquaresInEveryLine) {
  for (int i = 0; i < puzzle14::kGridSize; ++i) {
    int whiteInRow = 0, whiteInColumn = 0;
    for (int j = 0; j < puzzle14::kGridSize; ++j) {
      whiteInRow += !isBlack(i, j);
      whiteInColumn += !isBlack(j, i);
      // Half-turn symmetry first, then the left-right and top-bottom mirrors; 12 is the last row
      // and column index.
      EXPECT_EQ(isBlack(i, j), isBlack(12 - i, 12 - j));
      EXPECT_EQ(isBlack(i, j), isBlack(i, 12 - j));
      EXPECT_EQ(isBlack(i, j), isBlack(12 - i, j));
    }
    EXPECT_GE(whiteInRow, 7) << i;
    EXPECT_GE(whiteInColumn, 7) << i;
  }
}

TEST(GridLayout, LookupsOutsideTheGridNameNoSquare) {
  EXPECT_TRUE(isBlack(-1, 3));
  EXPECT_TRUE(isBlack(3, 13));
  EXPECT_EQ(cellAt(13, 0), 0);
  // Row and column give -1 for no square because 0 is a real row and column, while cellAt can use
  // 0 because cells start at 1.
  EXPECT_EQ(rowOf(0), -1);
  EXPECT_EQ(columnOf(126), -1);
  // 126 is one past the last cell. These calls name the functions that take the puzzle, not the
  // one-argument helpers used above.
  for (const CellIndex cell : {0, 126, -3}) {
    EXPECT_EQ(vanto::anchorX(builtIn(), cell), 0) << cell;
    EXPECT_EQ(vanto::anchorY(builtIn(), cell), 0) << cell;
  }
}

}  // namespace
}  // namespace vanto
