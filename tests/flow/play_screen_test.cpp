// The play screen as buildMainScreen composes it: grid, labels, panels, clue
// lines and the state it leaves for play.
#include <gtest/gtest.h>

#include <set>

#include "play_fixture.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::gridRow;
using testing::pixelsOf;
using testing::shownColour;
using testing::shownText;
using testing::squareBounds;

class PlayScreenBuilt : public ::testing::Test {
 protected:
  void SetUp() override {
    console.screen.setDisplayMode(DisplayMode::graphics);
    fillClueBook(program.clueBook);
    fillLetterGlyphs(program.letterGlyphs);
    buildMainScreen(program);
  }
  const Surface& surface() const { return console.screen.surface; }

  Console console;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
};

std::set<CellIndex> numberedCells() {
  std::set<CellIndex> cells(kAcrossWordStarts.begin() + 1, kAcrossWordStarts.end());
  cells.insert(kDownWordStarts.begin() + 1, kDownWordStarts.end());
  return cells;
}

TEST_F(PlayScreenBuilt, ShowsBlackSquaresBlackAndWhiteSquaresGreyWithTheirLabels) {
  const std::set<CellIndex> numbered = numberedCells();
  ASSERT_EQ(numbered.size(), 50u);
  for (int r = 0; r < puzzle14::kGridSize; ++r) {
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      SCOPED_TRACE(::testing::Message() << "square " << r << "," << c);
      const auto b = squareBounds(r, c);
      const CellIndex cell = cellAt(r, c);
      int black = 0, other = 0;
      for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
          const int p = surface().pixel(x, y);
          black += p == 0;
          other += p != 0 && p != 7;
        }
      EXPECT_EQ(other, 0);
      if (cell == 0) {
        EXPECT_EQ(black, (b.right - b.left + 1) * (b.bottom - b.top + 1));
      } else if (numbered.count(cell)) {
        EXPECT_GT(black, 0);
        // The label keeps to the square's upper part, clear of the mark.
        for (int y = gridRow(anchorY(cell)); y <= b.bottom; ++y)
          for (int x = b.left; x <= b.right; ++x) ASSERT_EQ(surface().pixel(x, y), 7) << x << "," << y;
      } else {
        EXPECT_EQ(black, 0);
      }
    }
  }
}

TEST_F(PlayScreenBuilt, KeepsTheFrameAndEveryGridLineUnbroken) {
  // Label 46 reaches the line at x = 227 and must not break it.
  std::vector<int> columns = {11, 12, 323, 324};
  for (int k = 0; k < 12; ++k) columns.push_back(35 + 24 * k);
  for (int x : columns)
    for (int y = gridRow(15); y <= gridRow(328); ++y) ASSERT_EQ(surface().pixel(x, y), 0) << x << "," << y;
  std::vector<int> rows = {15, 16, 328};
  for (int k = 0; k < 13; ++k) rows.push_back(39 + 24 * k);
  for (int gy : rows)
    for (int x = 11; x <= 324; ++x) ASSERT_EQ(surface().pixel(x, gridRow(gy)), 0) << x << "," << gy;
}

TEST_F(PlayScreenBuilt, PutsTheLabelsWhereTheyStart) {
  // "1" starts at (62,25) in cell 1, "50" at (181,313) in cell 122; "10" lies in cell 14.
  auto blackNear = [&](int x, int gy) {
    int black = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = 0; dx <= 8; ++dx) black += surface().pixel(x + dx, gridRow(gy) + dy) == 0;
    return black;
  };
  EXPECT_GT(blackNear(62, 25), 0);
  EXPECT_GT(blackNear(181, 313), 0);
  const auto ten = squareBounds(14);
  int black = 0;
  for (int y = ten.top; y <= ten.bottom; ++y)
    for (int x = ten.left; x <= ten.right; ++x) black += surface().pixel(x, y) == 0;
  EXPECT_GT(black, 0);
}

TEST_F(PlayScreenBuilt, ShowsClueOneAcrossAndOneDownInTheirBoxes) {
  const std::string across = program.clueBook.acrossClues[1];
  const std::string down = program.clueBook.downClues[1];
  EXPECT_EQ(shownText(surface(), 24, 2, 6), " \xba 1\xba ");
  EXPECT_EQ(shownText(surface(), 24, 8, 32), across + std::string(32 - across.size(), ' '));
  EXPECT_EQ(shownText(surface(), 28, 4, 2), " 1");
  EXPECT_EQ(shownText(surface(), 28, 8, 32), down + std::string(32 - down.size(), ' '));
  for (int column : {4, 8}) {
    EXPECT_EQ(shownColour(surface(), 24, column, column == 4 ? 2 : 32), 14);
    EXPECT_EQ(shownColour(surface(), 28, column, column == 4 ? 2 : 32), 15);
  }
  EXPECT_EQ(shownText(surface(), 23, 46, 14), "Use ArrowKeys ");
  EXPECT_EQ(shownText(surface(), 29, 58, 3), "Esc");
}

TEST_F(PlayScreenBuilt, LeavesRow26AndTheSeparatorAlone) {
  for (int y = 400; y < 416; ++y)
    for (int x = 8; x < 8 * 41; ++x) ASSERT_EQ(surface().pixel(x, y), 7) << x << "," << y;
  for (int y = 56; y <= 58; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(surface().pixel(x, y), 0) << x << "," << y;
}

TEST_F(PlayScreenBuilt, LeavesTheStateAndPenForPlay) {
  const GameState& state = program.state;
  EXPECT_EQ(state.cursorCell, 1);
  EXPECT_EQ(state.cursorX, 69);
  EXPECT_EQ(state.cursorY, 35);
  EXPECT_EQ(state.acrossIndex, 1);
  EXPECT_EQ(state.downIndex, 1);
  EXPECT_EQ(state.acrossClueNumber, 1);
  EXPECT_EQ(state.downClueNumber, 1);
  EXPECT_FALSE(program.run.cluesFollowCursor);
  // The down line is shown first and the across line last, so its yellow is
  // the colour that is current when play begins.
  EXPECT_EQ(surface().foregroundColour(), 14);

  // No mark yet.
  for (int y = gridRow(15); y <= gridRow(328); ++y)
    for (int x = 11; x <= 324; ++x) ASSERT_NE(surface().pixel(x, y), 4) << x << "," << y;

  // The grid viewport and window stay, and letters come out at one pixel per
  // unit and angle 0.
  EXPECT_EQ(surface().viewport().ymin, 59);
  EXPECT_TRUE(surface().windowInForce());
  EXPECT_EQ(surface().pen().scale, 0);
  EXPECT_EQ(surface().pen().sine, 0.0f);
  EXPECT_EQ(surface().pen().cosine, 1.0f);
  EXPECT_EQ(console.errors.raisedCount(), 0);
}

}  // namespace
}  // namespace vanto
