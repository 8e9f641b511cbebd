// The closing notice: every element at its row, columns and colours in the
// 80x25 text mode, row 25 untouched, the cursor left at row 24, column 1.
#include "flow/closing_screen.h"
#include "puzzle/builtin_puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace vanto {
namespace {

// Runs showClosingScreen once for each test and reads the text cells back, characters through
// textAt and colours through expectColours. The console is put into graphics mode beforehand, so
// the notice has to make the change to text mode itself. Rows and columns count from 1. The
// program is built on the console and therefore has to be declared after it.
struct Notice : ::testing::Test {
  Console console;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  void SetUp() override {
    console.screen.setDisplayMode(DisplayMode::graphics);
    showClosingScreen(program);
  }
  // The cast to char lets codes above 127 compare equal to expected strings built with the same
  // cast.
  std::string textAt(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) text += char(console.screen.text.cell(row, c).character);
    return text;
  }
  // Every cell of the span has these colours.
  void expectColours(int row, int first, int last, int foreground, int background) const {
    // The last column is included, whereas textAt takes a length: columns 21 to 62 here are a
    // length of 42 there.
    for (int c = first; c <= last; ++c) {
      const TextCell& cell = console.screen.text.cell(row, c);
      EXPECT_EQ(cell.foreground, foreground) << "row " << row << " column " << c;
      EXPECT_EQ(cell.background, background) << "row " << row << " column " << c;
    }
  }
};

TEST_F(Notice, ShowsEveryElementInItsPlaceAndColours) {
  EXPECT_EQ(console.surface().displayMode(), DisplayMode::text);
  const std::string shade(1, char(178));
  // The shaded background wherever nothing else stands.
  for (int row : {1, 2, 13, 14, 17, 20, 22, 23, 24}) {
    EXPECT_EQ(textAt(row, 1, 80), std::string(80, char(178))) << row;
    expectColours(row, 1, 80, 2, 4);
  }
  // The frame's strip covers columns 21 to 62, so the shading must resume right beside it.
  EXPECT_EQ(textAt(3, 20, 1), shade);
  EXPECT_EQ(textAt(3, 63, 1), shade);

  // The strip is a blank, a corner, 38 double lines, a corner and a blank, 42 cells in all. The
  // blanks keep the frame apart from the shading.
  const std::string top = std::string(" ") + char(201) + std::string(38, char(205)) + char(187) + " ";
  const std::string bottom = std::string(" ") + char(200) + std::string(38, char(205)) + char(188) + " ";
  EXPECT_EQ(textAt(3, 21, 42), top);
  EXPECT_EQ(textAt(12, 21, 42), bottom);
  expectColours(3, 21, 62, 7, 4);
  expectColours(12, 21, 62, 7, 4);
  // Each inner row splits into 4 cells of frame, 34 of text and 4 of frame, which again makes 42.
  // The sides and the middle have different colours, so they are checked separately.
  for (int row = 4; row <= 11; ++row) {
    EXPECT_EQ(textAt(row, 21, 4), std::string(" ") + char(186) + "  ");
    EXPECT_EQ(textAt(row, 59, 4), std::string("  ") + char(186) + " ");
    expectColours(row, 21, 24, 7, 4);
    expectColours(row, 59, 62, 7, 4);
    expectColours(row, 25, 58, 12, 1);  // background 9 shows as blue
  }
  EXPECT_EQ(textAt(4, 25, 34), "      The QUILLORAN Crossword     ");
  EXPECT_EQ(textAt(5, 25, 34), "       Published Every Monday     ");
  EXPECT_EQ(textAt(6, 25, 34), "                by                ");
  EXPECT_NE(textAt(7, 25, 34).find("Edwina Clarabeau"), std::string::npos);
  EXPECT_NE(textAt(11, 25, 34).find("@example.com"), std::string::npos);

  // 59 characters from column 13 end in column 71, the same span whose colours are checked next;
  // the blanks at both ends carry the blue background too.
  EXPECT_EQ(textAt(15, 13, 59), " ATTENTION AUTHORS: Publish Your Manuscript Electronically ");
  expectColours(15, 13, 71, 14, 1);
  EXPECT_EQ(textAt(16, 28, 28), " Inquire From Above Address ");
  expectColours(16, 28, 55, 14, 1);
  expectColours(18, 17, 67, 15, 1);
  expectColours(19, 17, 67, 15, 1);
  EXPECT_EQ(textAt(21, 13, 59), "     To Advertise In This Crossword, Contact The Above     ");
  expectColours(21, 13, 71, 14, 1);
}

TEST_F(Notice, LeavesRow25BlankAndTheCursorAtRow24) {
  EXPECT_EQ(textAt(25, 1, 80), std::string(80, ' '));
  // Colour 7 on 0 differs from the shading's 2 on 4, so a background that ran on into this row
  // would show here.
  expectColours(25, 1, 80, 7, 0);
  EXPECT_EQ(console.text().row(), 24);
  EXPECT_EQ(console.text().column(), 1);
}

}  // namespace
}  // namespace vanto
