// The printer of coloured text rows, read back from the text mode's cells:
// which colours each piece gets, what an empty piece does, and where the
// cursor is left.
#include "platform/text_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"

namespace vanto {
namespace {

class TextRowsTest : public ::testing::Test {
 protected:
  TextRowsTest() { screen.setDisplayMode(DisplayMode::text); }

  // The characters, foregrounds and backgrounds of a stretch of one row.
  std::string shown(int row, int column, int length) const {
    std::string out;
    for (int k = 0; k < length; ++k) out += static_cast<char>(screen.text.cell(row, column + k).character);
    return out;
  }
  std::string foregrounds(int row, int column, int length) const {
    std::string out;
    for (int k = 0; k < length; ++k) out += static_cast<char>('a' + screen.text.cell(row, column + k).foreground);
    return out;
  }

  ErrorChannel errors;
  Screen screen{errors};
};

TEST_F(TextRowsTest, EachPieceInItsColoursAndAPieceWithoutOneKeepsTheLast) {
  screen.text.setTextColour(3, 1);
  printRow(screen.text, {5, 10, {{{"ab"}, {"cd", Colour::yellow}, {"e"}, {"f", Colour::red, Colour::green}}}});
  EXPECT_EQ(shown(5, 10, 6), "abcdef");
  EXPECT_EQ(foregrounds(5, 10, 6), "ddoooe");  // 'a' + colour: 3 twice, 14 three times, 4
  EXPECT_EQ(screen.text.cell(5, 10).background, 1);
  EXPECT_EQ(screen.text.cell(5, 14).background, 1);
  EXPECT_EQ(screen.text.cell(5, 15).background, 2);
  EXPECT_EQ(errors.raisedCount(), 0);
}

TEST_F(TextRowsTest, AnEmptyPieceIsSkippedColoursAndAll) {
  screen.text.setTextColour(7);
  printRow(screen.text, {2, 1, {{{"x"}, {"", Colour::red}, {"y"}}}});
  EXPECT_EQ(shown(2, 1, 2), "xy");
  EXPECT_EQ(foregrounds(2, 1, 2), "hh");
  EXPECT_EQ(screen.text.textForeground(), 7);
}

TEST_F(TextRowsTest, TheRowsEndAsTheyAsk) {
  struct Case {
    TextRow row;
    int cursorRow, cursorColumn;
  };
  const Case cases[] = {
      {{3, 4, {{{"abc"}}}}, 3, 7},
      {{3, 4, {{{"abc"}}}, RowEnd::nextLine}, 4, 1},
      {{3, 4, {}, RowEnd::nextLine}, 4, 1},           // a row of nothing still moves on
      {{24, 1, {{{"z"}}}, RowEnd::nextLine}, 24, 1},  // the bottom line scrolls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row.row) + " end " + std::to_string(static_cast<int>(c.row.end)));
    printRow(screen.text, c.row);
    EXPECT_EQ(screen.text.row(), c.cursorRow);
    EXPECT_EQ(screen.text.column(), c.cursorColumn);
  }
  EXPECT_EQ(shown(23, 1, 1), "z");  // scrolled up one line
}

TEST_F(TextRowsTest, RowsArePrintedInTheirOrderLaterOverEarlier) {
  const TextRow rows[] = {{1, 1, {{{"aaaa"}}}}, {1, 2, {{{"bb"}}}}};
  printRows(screen.text, rows);
  EXPECT_EQ(shown(1, 1, 4), "abba");
}

}  // namespace
}  // namespace vanto
