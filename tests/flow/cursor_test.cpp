// Placing the cursor with and without its clues, the red double line of its
// mark, and the arrow moves that show both, on Puzzle #14's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/cursor_mark.h"
#include "art/grid_drawing.h"
#include "flow/cursor.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::gridRow;
using testing::shownText;

// A grid on a fresh screen with a clue book; the cursor starts as at start-up.
class Cursor : public ::testing::Test {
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
    // The bounds start inside out, so the first red pixel sets all four. With no red in the grid
    // they stay at 640, -1, 480 and -1, and count stays 0.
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

  // The order of these members matters: program is built from console, and book and state refer
  // into program. A test that sets state.cursorCell therefore changes what placeCursor(program)
  // reads.
  Console console;
  Screen& screen = console.screen;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  ClueBook& book = program.clueBook;
  GameState& state = program.state;
};

TEST_F(Cursor, MarksEverySquareWithARedDoubleLineInsideIt) {
  const auto before = pixels();
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    SCOPED_TRACE(cell);
    state.cursorCell = cell;
    placeCursor(program);
    drawCursorMark(state, builtInPuzzle(), screen.surface);
    const RedPixels red = redInGrid();
    // Columns anchorX to anchorX + 12 are 13 pixels, and two rows of them make 26.
    EXPECT_EQ(red.count, 26);
    EXPECT_EQ(red.left, anchorX(cell));
    EXPECT_EQ(red.right, anchorX(cell) + 12);
    EXPECT_EQ(red.top, gridRow(anchorY(cell)));
    EXPECT_EQ(red.bottom, red.top + 1);  // two pixel rows, one on top of the other
    // A square in row r runs from y 15 + 24r to 39 + 24r. Cell 45 in row 4 has 111 to 135 with its
    // anchor at 131. The strict comparisons keep the mark off both edges.
    EXPECT_LT(gridRow(15 + 24 * rowOf(cell)), red.top);
    EXPECT_GT(gridRow(39 + 24 * rowOf(cell)), red.bottom);
    // The lower segment is drawn last.
    EXPECT_EQ(screen.surface.lastPoint(), (Pixel{anchorX(cell) + 12, red.bottom}));
    EXPECT_EQ(screen.surface.drawColour(), 4);

    eraseCursorMark(state, builtInPuzzle(), screen.surface);
    EXPECT_EQ(screen.surface.drawColour(), 7);
    // All rounds share one picture, so a leftover pixel would fail every later square too; the
    // ASSERT stops at the first.
    ASSERT_TRUE(pixels() == before);
  }
}

TEST_F(Cursor, PlacingWithoutCluesMovesOnlyTheAnchor) {
  EXPECT_FALSE(program.run.cluesFollowCursor);  // until play starts
  state.cursorCell = 67;
  state.acrossIndex = 3;
  state.downIndex = 4;
  const auto before = pixels();
  placeCursor(program);
  EXPECT_EQ(state.cursorX, 21);
  EXPECT_EQ(state.cursorY, 204);
  EXPECT_EQ(state.acrossIndex, 3);
  EXPECT_EQ(state.downIndex, 4);
  EXPECT_TRUE(pixels() == before);
}

TEST_F(Cursor, PlacingWithCluesLooksThemUpAndShowsThem) {
  program.run.cluesFollowCursor = true;
  state.cursorCell = 45;
  placeCursor(program);
  EXPECT_EQ(state.cursorX, 165);
  EXPECT_EQ(state.cursorY, 131);
  // Index 0 means that the square has no across clue, so row 24 must be blank. The down index is a
  // place in the book, not the printed number: place 13 holds clue 17.
  EXPECT_EQ(state.acrossIndex, 0);
  EXPECT_EQ(state.downIndex, 13);
  EXPECT_EQ(state.downClueNumber, 17);
  EXPECT_EQ(shownText(screen.surface, 24, 4, 2), "  ");
  EXPECT_EQ(shownText(screen.surface, 24, 8, 32), std::string(32, ' '));
  EXPECT_EQ(shownText(screen.surface, 28, 4, 2), "17");
  EXPECT_EQ(shownText(screen.surface, 28, 8, static_cast<int>(book.downClues[13].size())), book.downClues[13]);
}

TEST_F(Cursor, PlacingOnACellOutsideTheGridKeepsAnchorAndCluesButRedrawsTheLines) {
  program.run.cluesFollowCursor = true;
  state.cursorCell = 2;
  // A good placement comes first, so that there are an anchor and clues to keep: cell 2 gives x
  // 93, y 35, across 1 and down 2.
  placeCursor(program);
  for (CellIndex bad : {0, 126, -1}) {
    SCOPED_TRACE(bad);
    // Scribble over the lines so that the redraw shows.
    screen.text.setTextColour(3);
    screen.text.locate(24, 4);
    screen.text.printText("XX");
    screen.text.locate(28, 8);
    screen.text.printText("XXXX");
    state.cursorCell = bad;
    placeCursor(program);
    EXPECT_EQ(state.cursorX, 69 + 24);
    EXPECT_EQ(state.cursorY, 35);
    EXPECT_EQ(state.acrossIndex, 1);
    EXPECT_EQ(state.downIndex, 2);
    EXPECT_EQ(shownText(screen.surface, 24, 4, 2), " 1");
    EXPECT_EQ(shownText(screen.surface, 28, 8, 4), book.downClues[2].substr(0, 4));
  }
}

TEST_F(Cursor, AMoveAfterAnEraseLeavesOneMarkAndShowsTheNewClues) {
  program.run.cluesFollowCursor = true;
  placeCursor(program);
  drawCursorMark(state, builtInPuzzle(), screen.surface);
  // Each target is the start of the next step, so the steps only hold in this order. Down from 119
  // comes round to 2, and left from 1 goes to 8.
  const struct {
    void (*move)(Program&);
    CellIndex to;
  } steps[] = {{moveUp, 118}, {moveRight, 119}, {moveDown, 2}, {moveLeft, 1}, {moveLeft, 8}, {moveDown, 17}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.to);
    // The old mark has to go before the move, since the erase finds its square through state and
    // the move changes state.cursorCell. The move draws the new mark itself: no drawCursorMark
    // call stands here, yet 26 red pixels must.
    eraseCursorMark(state, builtInPuzzle(), screen.surface);
    step.move(program);
    EXPECT_EQ(state.cursorCell, step.to);
    EXPECT_EQ(redInGrid().count, 26);
    EXPECT_EQ(redInGrid().left, anchorX(step.to));
    EXPECT_EQ(state.acrossIndex, acrossIndexOf(step.to));
    EXPECT_EQ(state.downIndex, downIndexOf(step.to));
    const std::string& across = book.acrossClues[state.acrossIndex];
    // The blanks up to 32 catch the tail of a longer clue shown before. A clue of more than 32
    // characters would make the unsigned subtraction wrap round.
    EXPECT_EQ(shownText(screen.surface, 24, 8, 32), across + std::string(32 - across.size(), ' '));
  }
}

}  // namespace
}  // namespace vanto
