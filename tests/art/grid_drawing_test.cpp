// The pixels of the empty grid, drawn for Puzzle #14, and the circles of a
// laid-out grid.
#include <gtest/gtest.h>

#include "art/clue_labels.h"
#include "art/grid_drawing.h"
#include "platform/palette.h"
#include "puzzle/grid_layout.h"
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

// A grid of every square circled, of a given side, drawn with a number in
// every square of its first row.
struct CircledGrid {
  explicit CircledGrid(int side) : puzzle(circled(side)) {
    surface.setDisplayMode(DisplayMode::graphics);
    drawGrid(surface, puzzle);
    for (int column = 0; column < side; ++column) {
      drawNumberInSquare(surface, gridGeometry(puzzle), 0, column, 100 + column * 7);
      drawSquareCircle(surface, puzzle, puzzle.cellAt(0, column));
    }
  }
  static Puzzle circled(int side) {
    PuzzleDraft draft;
    draft.width = side;
    draft.height = side;
    for (int k = 0; k < side * side; ++k) {
      PuzzleSquare square;
      square.solution = "O";
      square.circled = true;
      draft.squares.push_back(square);
    }
    return *Puzzle::make(draft).puzzle;
  }
  // The square's inside in pixels, as its lines fall.
  struct Box {
    int left, top, right, bottom;
  };
  Box inside(int row, int column) const {
    const GridGeometry grid = gridGeometry(puzzle);
    return {grid.lineX(column) + (column == 0 ? 2 : 1), gridPixelRow(grid.lineY(row) + (row == 0 ? 1 : 0)) + 1,
            grid.lineX(column + 1) - 1, gridPixelRow(grid.lineY(row + 1)) - 1};
  }
  bool circle(int x, int y) const { return surface.pixel(x, y) == number(Colour::darkGrey); }

  Puzzle puzzle;
  ErrorChannel errors;
  Surface surface{errors};
};

// Every circle is centred on its square: its pixels mirror each other across
// the square's middle both ways, a pixel clear of the lines; in a square with
// a number of three digits none of them touches the number, at 21x21 too.
TEST(DrawnCircles, AreCentredOnTheirSquaresAndKeepClearOfTheNumber) {
  for (const int side : {3, 5, 13, 15, 19, 21}) {
    SCOPED_TRACE("side " + std::to_string(side));
    const CircledGrid grid(side);
    const int row = side / 2;
    for (const int column : {0, side / 2, side - 1}) {
      const CircledGrid::Box box = grid.inside(row, column);
      int pixels = 0;
      for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
          if (!grid.circle(x, y)) continue;
          ++pixels;
          EXPECT_TRUE(grid.circle(box.left + box.right - x, y)) << x << "," << y;
          EXPECT_TRUE(grid.circle(x, box.top + box.bottom - y)) << x << "," << y;
          EXPECT_TRUE(x > box.left && x < box.right && y > box.top && y < box.bottom) << x << "," << y;
        }
      }
      EXPECT_GT(pixels, 8);
    }
    const int black = number(Colour::black);
    for (int column = 0; column < side; ++column) {
      const CircledGrid::Box box = grid.inside(0, column);
      int pixels = 0;
      for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
          if (!grid.circle(x, y)) continue;
          ++pixels;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              EXPECT_NE(grid.surface.pixel(x + dx, y + dy) == black && x + dx >= box.left && x + dx <= box.right &&
                            y + dy >= box.top && y + dy <= box.bottom,
                        true)
                  << "column " << column << " at " << x << "," << y;
        }
      }
      EXPECT_GT(pixels, 8) << "column " << column;  // the circle goes on below the number
    }
  }
}

}  // namespace
}  // namespace vanto
