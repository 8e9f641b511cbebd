// The pixels of the empty grid, drawn for Puzzle #14.
#include <gtest/gtest.h>

#include "art/grid_drawing.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::gridRow;

// drawGrid on a fresh graphics screen.
class DrawnGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    surface.setDisplayMode(DisplayMode::graphics);
    drawGrid(surface, builtInPuzzle());
  }
  int at(int x, int gridY) const { return surface.pixel(x, gridRow(gridY)); }

  // The pixel rows and columns strictly inside the square's lines.
  int topRow(int r) const { return gridRow(r == 0 ? 16 : 15 + 24 * r) + 1; }
  int bottomRow(int r) const { return gridRow(39 + 24 * r) - 1; }
  static int leftColumn(int c) { return (c == 0 ? 12 : 11 + 24 * c) + 1; }
  static int rightColumn(int c) { return 35 + 24 * c - 1; }

  ErrorChannel errors;
  Surface surface{errors};
};

TEST_F(DrawnGrid, LeavesTheGridViewportAndWindowInForce) {
  EXPECT_EQ(surface.viewport().xmin, 0);
  EXPECT_EQ(surface.viewport().ymin, 59);
  EXPECT_EQ(surface.viewport().xmax, 639);
  EXPECT_EQ(surface.viewport().ymax, 479);
  EXPECT_TRUE(surface.windowInForce());
  EXPECT_EQ(errors.raisedCount(), 0);
}

TEST_F(DrawnGrid, FillsEverySquareInteriorWithItsColour) {
  for (int r = 0; r < puzzle14::kGridSize; ++r) {
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      const int expected = isBlack(r, c) ? 0 : 7;
      int wrong = 0;
      for (int y = topRow(r); y <= bottomRow(r); ++y)
        for (int x = leftColumn(c); x <= rightColumn(c); ++x) wrong += surface.pixel(x, y) != expected;
      EXPECT_EQ(wrong, 0) << "square " << r << "," << c;
    }
  }
}

TEST_F(DrawnGrid, DrawsATwoUnitFrameAndUnbrokenBlackLines) {
  std::vector<int> columns = {11, 12, 323, 324};
  for (int k = 0; k < 12; ++k) columns.push_back(35 + 24 * k);
  for (int x : columns)
    for (int y = gridRow(15); y <= gridRow(328); ++y) ASSERT_EQ(surface.pixel(x, y), 0) << x << "," << y;

  std::vector<int> rows = {15, 16, 328};
  for (int k = 0; k < 13; ++k) rows.push_back(39 + 24 * k);
  for (int gy : rows)
    for (int x = 11; x <= 324; ++x) ASSERT_EQ(at(x, gy), 0) << x << "," << gy;
}

TEST_F(DrawnGrid, LeavesTheRestOfTheAreaGreyAndTheHeaderUntouched) {
  for (int y = 59; y < 480; ++y) {
    ASSERT_EQ(surface.pixel(10, y), 7) << y;
    ASSERT_EQ(surface.pixel(325, y), 7) << y;
    ASSERT_EQ(surface.pixel(639, y), 7) << y;
  }
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(surface.pixel(x, gridRow(14)), 7) << x;
    ASSERT_EQ(surface.pixel(x, gridRow(330)), 7) << x;
    ASSERT_EQ(surface.pixel(x, 58), 0) << x;  // the separator above the grid area
  }
}

}  // namespace
}  // namespace vanto
