// A barred grid on the screen: each bar three pixels thick over its line, the
// lines without bars one pixel, at every square size; a square painted over
// gets its bars back; the solution view's small grid has them too. A
// diagramless puzzle's side panel says that its blocks are shown.
#include "art/grid_bars.h"

#include <gtest/gtest.h>

#include <string>

#include "art/grid_drawing.h"
#include "art/side_panel.h"
#include "art/solution_view.h"
#include "platform/console.h"
#include "puzzle/grid_layout.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using testing::shownText;

// A grid of side n without blocks: a bar right of (0,0) and below (1,1).
Puzzle barredPuzzle(int side, bool diagramless = false) {
  PuzzleDraft draft;
  draft.width = draft.height = side;
  draft.squares.assign(static_cast<std::size_t>(side * side), PuzzleSquare{false, false, "A"});
  draft.squares[0].barRight = true;
  draft.squares[static_cast<std::size_t>(side + 1)].barBelow = true;
  draft.diagramless = diagramless;
  return *Puzzle::make(draft).puzzle;
}

constexpr int kBlack = 0;

// The pixels across the line right of (row, column), at the edge's middle:
// from two left of it to two right.
std::string acrossLine(const Surface& surface, const GridGeometry& grid, int row, int column) {
  const int y = gridPixelRow((grid.lineY(row) + grid.lineY(row + 1)) / 2.0);
  const int x = grid.lineX(column + 1);
  std::string shown;
  for (int k = -2; k <= 2; ++k) shown += std::to_string(surface.pixel(x + k, y));
  return shown;
}

// The pixels across the line below (row, column), at the edge's middle.
std::string acrossLineBelow(const Surface& surface, const GridGeometry& grid, int row, int column) {
  const int x = (grid.lineX(column) + grid.lineX(column + 1)) / 2;
  const int y = gridPixelRow(grid.lineY(row + 1));
  std::string shown;
  for (int k = -2; k <= 2; ++k) shown += std::to_string(surface.pixel(x, y + k));
  return shown;
}

TEST(GridBars, AreThreePixelsThickOverTheirLinesAtEverySquareSize) {
  for (const int side : {3, 7, 13, 15, 21}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Console console;
    const Puzzle puzzle = barredPuzzle(side);
    drawGrid(console.surface(), puzzle);
    const GridGeometry grid = gridGeometry(puzzle);
    EXPECT_EQ(acrossLine(console.surface(), grid, 0, 0), "70007");
    EXPECT_EQ(acrossLine(console.surface(), grid, 1, 0), "77077");  // no bar
    EXPECT_EQ(acrossLineBelow(console.surface(), grid, 1, 1), "70007");
    EXPECT_EQ(acrossLineBelow(console.surface(), grid, 0, 1), "77077");
    // The whole edge, its ends included.
    for (int y = gridPixelRow(grid.lineY(0)); y <= gridPixelRow(grid.lineY(1)); ++y)
      for (int x = grid.lineX(1) - 1; x <= grid.lineX(1) + 1; ++x) ASSERT_EQ(console.surface().pixel(x, y), kBlack);
  }
}

TEST(GridBars, ASquarePaintedOverGetsItsBarsBack) {
  Console console;
  const Puzzle puzzle = barredPuzzle(7);
  Surface& surface = console.surface();
  drawGrid(surface, puzzle);
  const GridGeometry grid = gridGeometry(puzzle);
  // (0,1) has the bar of (0,0) on its left side, (1,1) its own below it.
  for (const auto& [row, column] : {std::pair{0, 1}, std::pair{1, 1}}) {
    surface.fillBox(PointSpec::at(grid.lineX(column) + 1, grid.lineY(row) + 1),
                    PointSpec::at(grid.lineX(column + 1) - 1, grid.lineY(row + 1) - 1), Colour::lightGrey);
    drawSquareBars(surface, puzzle, puzzle.cellAt(row, column));
  }
  EXPECT_EQ(acrossLine(surface, grid, 0, 0), "70007");
  EXPECT_EQ(acrossLineBelow(surface, grid, 1, 1), "70007");
  EXPECT_EQ(acrossLine(surface, grid, 1, 1), "77077");
}

TEST(GridBars, TheSolutionViewsSmallGridHasThemInRed) {
  Console console;
  const Puzzle puzzle = barredPuzzle(7);
  drawSolutionView(console.screen, puzzle, kLaidOutLook);
  // The small grid's squares are 19 units from (364 + (256 - 133) / 2, 22).
  const int left = 364 + (256 - 19 * 7) / 2;
  const int y = gridPixelRow(22 + 9.5);
  std::string shown;
  for (int k = -2; k <= 2; ++k) shown += std::to_string(console.surface().pixel(left + 19 + k, y));
  EXPECT_EQ(shown[0], '0');  // black around the letters
  EXPECT_EQ(shown.substr(1, 3), "444");
  EXPECT_EQ(console.surface().pixel(left + 19 * 2 - 1, y), kBlack);
  EXPECT_EQ(console.surface().pixel(left + 19 * 2, y), 4);  // a plain line
  EXPECT_EQ(console.surface().pixel(left + 19 * 2 + 1, y), kBlack);
}

TEST(DiagramlessPanel, SaysItsBlocksAreShown) {
  for (const bool diagramless : {true, false}) {
    Console console;
    drawSidePanel(console.screen, barredPuzzle(5, diagramless), kLaidOutLook, false);
    EXPECT_EQ(shownText(console.surface(), 8, 47, 29),
              diagramless ? "  Diagramless: blocks shown  " : std::string(29, ' '));
  }
}

}  // namespace
}  // namespace vanto
