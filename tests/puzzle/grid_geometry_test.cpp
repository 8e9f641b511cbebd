// The geometry of every playable size: 24-unit squares from (11,15) up to
// 13x13, smaller ones inside the same area beyond, and the cursor mark, the
// letter origin and the clue number inside their square at every size.
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/grid_geometry.h"

namespace vanto {
namespace {

TEST(GridGeometry, ThirteenByThirteenIsTheFixedGrid) {
  const GridGeometry grid = GridGeometry::of(13, 13);
  EXPECT_EQ(grid.square, 24);
  EXPECT_EQ(grid.left, 11);
  EXPECT_EQ(grid.top, 15);
  EXPECT_EQ(grid.right(), 324);
  EXPECT_EQ(grid.bottom(), 328);
  const int anchorYs[13] = {35, 59, 83, 107, 131, 155, 179, 204, 228, 252, 276, 300, 324};
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(grid.anchorX(k), 21 + 24 * k) << k;
    EXPECT_EQ(grid.anchorY(k), anchorYs[k]) << k;
    EXPECT_EQ(grid.lineX(k), 11 + 24 * k);
    EXPECT_EQ(grid.lineY(k), 15 + 24 * k);
  }
  EXPECT_EQ(grid.markLength, 12);
  EXPECT_EQ(grid.letterScale, 4);
  EXPECT_FALSE(grid.smallLabels);
}

TEST(GridGeometry, SquaresShrinkOnlyBeyondThirteen) {
  struct Case {
    int columns, rows, square, left, top;
  };
  const Case cases[] = {
      {3, 3, 24, 11, 15},   {5, 5, 24, 11, 15},   {13, 5, 24, 11, 15}, {7, 13, 24, 11, 15},
      {14, 14, 22, 13, 17}, {15, 15, 20, 17, 21}, {15, 9, 20, 17, 81}, {21, 21, 14, 20, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.rows);
    const GridGeometry grid = GridGeometry::of(c.columns, c.rows);
    EXPECT_EQ(grid.square, c.square);
    EXPECT_EQ(grid.left, c.left);
    EXPECT_EQ(grid.top, c.top);
  }
}

// Every square of every size keeps its cursor mark, its letter origin and its
// clue number off its lines and its frame, and the frame inside the area of
// the 13x13 grid.
TEST(GridGeometry, EverySizeKeepsItsMarksInsideTheSquares) {
  for (int columns = 3; columns <= 21; ++columns) {
    for (int rows = 3; rows <= 21; ++rows) {
      SCOPED_TRACE(::testing::Message() << columns << "x" << rows);
      const GridGeometry grid = GridGeometry::of(columns, rows);
      ASSERT_GE(grid.left, 11);
      ASSERT_GE(grid.top, 15);
      ASSERT_LE(grid.right(), 324);
      ASSERT_LE(grid.bottom(), 328);
      for (int column = 0; column < columns; ++column) {
        ASSERT_GT(grid.anchorX(column), grid.lineX(column));
        ASSERT_LT(grid.anchorX(column) + grid.markLength, grid.lineX(column + 1));
        ASSERT_GT(grid.labelX(column), grid.lineX(column));
      }
      for (int row = 0; row < rows; ++row) {
        const int top = gridPixelRow(grid.lineY(row));
        const int bottom = gridPixelRow(grid.lineY(row + 1));
        // The mark's lines fall on pixel rows of their own above the bottom
        // line (two rows above it at full size); the letters' baseline above
        // the mark, the number's below the top line, its digits clear of it.
        const int markTop = gridPixelRow(grid.anchorY(row));
        for (int line = 1; line < grid.markLines; ++line)
          ASSERT_EQ(gridPixelRow(grid.anchorY(row) + line), markTop + line);
        const int markBottom = gridPixelRow(grid.anchorY(row) + grid.markLines - 1);
        ASSERT_LT(markBottom, bottom);
        if (!grid.smallLetters) {
          ASSERT_EQ(markBottom, bottom - 2);
        }
        ASSERT_LT(gridPixelRow(grid.letterY(row)), markTop);
        ASSERT_GT(gridPixelRow(grid.labelY(row)), top + 3);
        ASSERT_LT(gridPixelRow(grid.labelY(row)), gridPixelRow(grid.letterY(row)));
      }
    }
  }
}

}  // namespace
}  // namespace vanto
