// Where the arrow keys lead, placing the cursor with and without its clues,
// and the red double line of the cursor mark.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::gridRow;
using testing::shownText;

// Before anything is drawn the cursor stands on square 1 with the clues of
// square 1 and their numbers; its anchor comes when it is placed.
TEST(GameStateStart, PutsTheCursorAndCluesOnSquareOne) {
  const GameState state{puzzle14::kWhiteSquares};
  EXPECT_EQ(state.cursorCell, 1);
  EXPECT_EQ(state.acrossIndex, 1);
  EXPECT_EQ(state.downIndex, 1);
  EXPECT_EQ(state.acrossClueNumber, kAcrossClueNumbers[1]);
  EXPECT_EQ(state.downClueNumber, kDownClueNumbers[1]);
  EXPECT_FALSE(state.cluesFollowCursor);
}

TEST(NextSquare, WrapsAndJumpsBlackSquares) {
  struct Case {
    const char* move;
    CellIndex (*next)(CellIndex);
    CellIndex from, to;
  };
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

// A grid on a fresh screen with a clue book; the cursor starts as at start-up.
class Navigator : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.setDisplayMode(DisplayMode::graphics);
    fillClueBook(book);
    drawGrid(screen.surface, builtInPuzzle());
  }
  std::vector<std::uint8_t> pixels() const {
    return {screen.surface.frame().pixels().begin(), screen.surface.frame().pixels().end()};
  }
  struct RedPixels {
    int count = 0;
    int left = 640, right = -1, top = 480, bottom = -1;
  };
  RedPixels redInGrid() const {
    RedPixels red;
    for (int y = gridRow(15); y <= gridRow(328); ++y)
      for (int x = 11; x <= 324; ++x)
        if (screen.surface.pixel(x, y) == 4) {
          ++red.count;
          red.left = std::min(red.left, x), red.right = std::max(red.right, x);
          red.top = std::min(red.top, y), red.bottom = std::max(red.bottom, y);
        }
    return red;
  }

  ErrorChannel errors;
  Screen screen{errors};
  ClueBook book{builtInPuzzle()};
  GameState state{puzzle14::kWhiteSquares};
};

TEST_F(Navigator, MarksEverySquareWithARedDoubleLineInsideIt) {
  const auto before = pixels();
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    SCOPED_TRACE(cell);
    state.cursorCell = cell;
    placeCursor(state, book, screen);
    drawCursorMark(state, ClueBook(builtInPuzzle()), screen.surface);
    const RedPixels red = redInGrid();
    EXPECT_EQ(red.count, 26);
    EXPECT_EQ(red.left, anchorX(cell));
    EXPECT_EQ(red.right, anchorX(cell) + 12);
    EXPECT_EQ(red.top, gridRow(anchorY(cell)));
    EXPECT_EQ(red.bottom, red.top + 1);  // two pixel rows, one on top of the other
    EXPECT_LT(gridRow(15 + 24 * rowOf(cell)), red.top);
    EXPECT_GT(gridRow(39 + 24 * rowOf(cell)), red.bottom);
    // The lower segment is drawn last.
    EXPECT_EQ(screen.surface.lastPoint(), (Pixel{anchorX(cell) + 12, red.bottom}));
    EXPECT_EQ(screen.surface.drawColour(), 4);

    eraseCursorMark(state, ClueBook(builtInPuzzle()), screen.surface);
    EXPECT_EQ(screen.surface.drawColour(), 7);
    ASSERT_TRUE(pixels() == before);
  }
}

TEST_F(Navigator, PlacingWithoutCluesMovesOnlyTheAnchor) {
  state.cursorCell = 67;
  state.acrossIndex = 3;
  state.downIndex = 4;
  const auto before = pixels();
  placeCursor(state, book, screen);
  EXPECT_EQ(state.cursorX, 21);
  EXPECT_EQ(state.cursorY, 204);
  EXPECT_EQ(state.acrossIndex, 3);
  EXPECT_EQ(state.downIndex, 4);
  EXPECT_TRUE(pixels() == before);
}

TEST_F(Navigator, PlacingWithCluesLooksThemUpAndShowsThem) {
  state.cluesFollowCursor = true;
  state.cursorCell = 45;
  placeCursor(state, book, screen);
  EXPECT_EQ(state.cursorX, 165);
  EXPECT_EQ(state.cursorY, 131);
  EXPECT_EQ(state.acrossIndex, 0);
  EXPECT_EQ(state.downIndex, 13);
  EXPECT_EQ(state.downClueNumber, 17);
  EXPECT_EQ(shownText(screen.surface, 24, 4, 2), "  ");
  EXPECT_EQ(shownText(screen.surface, 24, 8, 32), std::string(32, ' '));
  EXPECT_EQ(shownText(screen.surface, 28, 4, 2), "17");
  EXPECT_EQ(shownText(screen.surface, 28, 8, static_cast<int>(book.downClues[13].size())), book.downClues[13]);
}

TEST_F(Navigator, PlacingOnACellOutsideTheGridKeepsAnchorAndCluesButRedrawsTheLines) {
  state.cluesFollowCursor = true;
  state.cursorCell = 2;
  placeCursor(state, book, screen);
  for (CellIndex bad : {0, 126, -1}) {
    SCOPED_TRACE(bad);
    // Scribble over the lines so that the redraw shows.
    screen.text.setTextColour(3);
    screen.text.locate(24, 4);
    screen.text.printText("XX");
    screen.text.locate(28, 8);
    screen.text.printText("XXXX");
    state.cursorCell = bad;
    placeCursor(state, book, screen);
    EXPECT_EQ(state.cursorX, 69 + 24);
    EXPECT_EQ(state.cursorY, 35);
    EXPECT_EQ(state.acrossIndex, 1);
    EXPECT_EQ(state.downIndex, 2);
    EXPECT_EQ(shownText(screen.surface, 24, 4, 2), " 1");
    EXPECT_EQ(shownText(screen.surface, 28, 8, 4), book.downClues[2].substr(0, 4));
  }
}

TEST_F(Navigator, AMoveAfterAnEraseLeavesOneMarkAndShowsTheNewClues) {
  state.cluesFollowCursor = true;
  placeCursor(state, book, screen);
  drawCursorMark(state, ClueBook(builtInPuzzle()), screen.surface);
  const struct {
    void (*move)(GameState&, const ClueBook&, Screen&);
    CellIndex to;
  } steps[] = {{moveUp, 118}, {moveRight, 119}, {moveDown, 2}, {moveLeft, 1}, {moveLeft, 8}, {moveDown, 17}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.to);
    eraseCursorMark(state, ClueBook(builtInPuzzle()), screen.surface);
    step.move(state, book, screen);
    EXPECT_EQ(state.cursorCell, step.to);
    EXPECT_EQ(redInGrid().count, 26);
    EXPECT_EQ(redInGrid().left, anchorX(step.to));
    EXPECT_EQ(state.acrossIndex, acrossIndexOf(step.to));
    EXPECT_EQ(state.downIndex, downIndexOf(step.to));
    const std::string& across = book.acrossClues[state.acrossIndex];
    EXPECT_EQ(shownText(screen.surface, 24, 8, 32), across + std::string(32 - across.size(), ' '));
  }
}

}  // namespace
}  // namespace vanto
