// The across and down clue lines of Puzzle #14, and a line that already shows
// its clue left as it is.
#include <gtest/gtest.h>

#include <string>

#include "flow/clue_lines.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using testing::shownColour;
using testing::shownText;

// The clue lines, printed on a grid-grey screen with the clue boxes' rows
// marked so that stray writes show.
class ClueLines : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.setDisplayMode(DisplayMode::graphics);
    fillClueBook(book);
    screen.surface.fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
  }
  int gridGreyCells(int row, int column, int length) const {
    int grey = 0;
    for (int i = 0; i < length; ++i) grey += screen.surface.pixel(8 * (column + i - 1), 16 * (row - 1)) == 7;
    return grey;
  }

  Console console;
  Screen& screen = console.screen;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  ClueBook& book = program.clueBook;
  GameState& state = program.state;
};

TEST_F(ClueLines, PrintTheAcrossClueInYellowAndTheDownClueInWhite) {
  state.acrossIndex = 4;
  state.downIndex = 29;
  refreshClueLines(program);
  EXPECT_EQ(state.acrossClueNumber, 10);
  EXPECT_EQ(state.downClueNumber, 46);

  const std::string across = book.acrossClues[4];
  EXPECT_EQ(shownText(screen.surface, 24, 4, 2), "10");
  EXPECT_EQ(shownText(screen.surface, 24, 8, 32), across + std::string(32 - across.size(), ' '));
  EXPECT_EQ(shownColour(screen.surface, 24, 4, 2), 14);
  EXPECT_EQ(shownColour(screen.surface, 24, 8, 32), 14);
  EXPECT_EQ(shownText(screen.surface, 28, 4, 2), "46");
  EXPECT_EQ(shownText(screen.surface, 28, 8, 8), "?-la-la ");
  EXPECT_EQ(shownColour(screen.surface, 28, 4, 2), 15);
  EXPECT_EQ(shownColour(screen.surface, 28, 8, 32), 15);
  EXPECT_EQ(screen.surface.foregroundColour(), 15);

  // Columns 6, 7 and 40 belong to the box and are never written.
  for (int row : {24, 28}) {
    EXPECT_EQ(gridGreyCells(row, 6, 2), 2);
    EXPECT_EQ(gridGreyCells(row, 40, 1), 1);
  }
  EXPECT_EQ(gridGreyCells(26, 1, 80), 80);
}

TEST_F(ClueLines, ShowOneDigitNumbersAfterABlank) {
  state.acrossIndex = 2;
  updateAcrossClueNumber(state, ClueBook(builtInPuzzle()));
  showAcrossClue(program);
  EXPECT_EQ(shownText(screen.surface, 24, 4, 2), " 5");
  EXPECT_EQ(shownText(screen.surface, 24, 8, 17), "A meeting of lips");
}

TEST_F(ClueLines, LeaveNothingOfALongerClueBehind) {
  ClueIndex longest = 1;
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i)
    if (book.acrossClues[i].size() > book.acrossClues[longest].size()) longest = i;
  state.acrossIndex = longest;
  refreshClueLines(program);
  EXPECT_EQ(shownText(screen.surface, 24, 8, 32), book.acrossClues[longest]);  // ends in column 39

  state.acrossIndex = 2;
  refreshClueLines(program);
  EXPECT_EQ(shownText(screen.surface, 24, 8, 32), "A meeting of lips" + std::string(15, ' '));
  EXPECT_EQ(gridGreyCells(24, 40, 1), 1);
}

TEST_F(ClueLines, BlankTheLineOfASquareWithoutAClue) {
  state.acrossIndex = 1;
  state.downIndex = 1;
  refreshClueLines(program);
  state.acrossIndex = 0;
  state.downIndex = 0;
  refreshClueLines(program);
  for (int row : {24, 28}) {
    EXPECT_EQ(shownText(screen.surface, row, 4, 2), "  ");
    EXPECT_EQ(shownText(screen.surface, row, 8, 32), std::string(32, ' '));
  }
  // The number is kept, only not shown.
  EXPECT_EQ(state.acrossClueNumber, 1);
  EXPECT_EQ(state.downClueNumber, 1);
}

// A line that already shows its clue is left as it is, but the text cursor
// and colour end where printing it would have left them, as later text
// relies on them.
TEST_F(ClueLines, ALineThatShowsItsClueIsNotPrintedAgain) {
  state.acrossIndex = 4;
  state.downIndex = 29;
  refreshClueLines(program);
  const int row = screen.text.row();
  const int column = screen.text.column();
  // Marks in both lines, then another colour and place for the cursor.
  screen.text.setTextColour(3);
  screen.text.locate(24, 4);
  screen.text.printText("XX");
  screen.text.locate(28, 4);
  screen.text.printText("YY");
  screen.text.locate(2, 2);

  refreshClueLines(program);
  EXPECT_EQ(shownText(screen.surface, 24, 4, 2), "XX");
  EXPECT_EQ(shownText(screen.surface, 28, 4, 2), "YY");
  EXPECT_EQ(screen.text.row(), row);
  EXPECT_EQ(screen.text.column(), column);
  EXPECT_EQ(screen.surface.foregroundColour(), 15);

  // A new across clue is printed; the down line stays, the cursor at its end.
  state.acrossIndex = 2;
  refreshClueLines(program);
  EXPECT_EQ(shownText(screen.surface, 24, 4, 2), " 5");
  EXPECT_EQ(shownText(screen.surface, 28, 4, 2), "YY");
  EXPECT_EQ(screen.text.row(), row);
  EXPECT_EQ(screen.text.column(), column);
  EXPECT_EQ(screen.surface.foregroundColour(), 15);

  // Shown directly, a line is always printed.
  showDownClue(program);
  EXPECT_EQ(shownText(screen.surface, 28, 4, 2), "46");
}

}  // namespace
}  // namespace vanto
