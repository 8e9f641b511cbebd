// The instructions panel and the clue boxes: every piece in its place and
// colour, the frames' code page 437 characters, and row 26 left alone.
#include <gtest/gtest.h>

#include "flow/panels.h"
#include "platform/code_page_437.h"
#include "platform/screen.h"
#include "puzzle/builtin_puzzle.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using testing::shownCharacter;
using testing::shownText;

// Google Test builds a new fixture for each test, so every test reads a screen that the panels
// have been drawn on once.
class Panels : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.setDisplayMode(DisplayMode::graphics);
    // Covers all 640 by 480 pixels in 7 before the panels are drawn; the checks for untouched
    // places rely on finding that 7 again.
    screen.surface.fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
    drawPanels(screen.text, ClueBook(builtInPuzzle()));
  }
  int colourAt(int row, int column) const { return shownCharacter(screen.surface, row, column)->colour; }

  // Must stay above the screen: members are built in the order declared, and the screen takes this
  // channel by reference.
  ErrorChannel errors;
  Screen screen{errors};
};

TEST_F(Panels, PrintsTheInstructionsWithTheKeysInYellow) {
  struct Piece {
    int row, column;
    std::string text;
    int colour;  // 0: blanks only
  };
  // A row is split wherever its colour changes, and its pieces join without gaps over columns 45
  // to 79. Row 23 has 15 + 4 + 16 = 35 characters, starting at 45, 60 and 64.
  const Piece pieces[] = {
      {23, 45, " Use ArrowKeys ", 7},
      {23, 60, "\x1b\x18\x19\x1a", 14},
      {23, 64, " To Move Cursor ", 7},
      {24, 45, "   Type/Over-type Any Character    ", 7},
      {25, 45, std::string(35, ' '), 0},
      {26, 45, "    ", 0},
      {26, 49, "Spacebar", 14},
      {26, 57, " To Erase Character    ", 7},
      {27, 45, "      ", 0},
      {27, 51, "\\", 14},
      {27, 52, " or ", 7},
      {27, 56, "/", 14},
      {27, 57, " To See Solution       ", 7},
      {28, 45, std::string(35, ' '), 0},
      {29, 45, "             ", 0},
      {29, 58, "Esc", 14},
      {29, 61, " To Quit           ", 7},
  };
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.text);
    // One byte is one column here, so the byte count is also the width to read back.
    const int length = static_cast<int>(piece.text.size());
    EXPECT_EQ(shownText(screen.surface, piece.row, piece.column, length), piece.text);
    EXPECT_EQ(testing::shownColour(screen.surface, piece.row, piece.column, length), piece.colour);
  }
  // Nothing beyond the 35 columns.
  for (int row = 23; row <= 29; ++row) {
    // Columns count from 1 and are 8 pixels wide, so x = 632 begins column 80, just right of the
    // panel; x = 344 begins column 44, just left of it.
    EXPECT_EQ(screen.surface.pixel(8 * 79, 16 * (row - 1)), 7) << row;
    EXPECT_EQ(screen.surface.pixel(8 * 43, 16 * (row - 1)), 7) << row;
  }
}

TEST_F(Panels, FramesBothClueBoxesInGreen) {
  const std::string corner = "\xc9\xcd\xcd\xcb";  // the frame's corner and the number field
  const std::string middle = " \xba  \xba" + std::string(33, ' ') + "\xba ";
  const std::string bottom = " \xc8\xcd\xcd\xca" + std::string(33, '\xcd') + "\xbc ";
  // The literals are split because a hex escape takes in every hex digit after it, and the A of
  // "Across" is one.
  EXPECT_EQ(shownText(screen.surface, 23, 2, 40), " " + corner + std::string(8, '\xcd') +
                                                      "\xb5"
                                                      "Across"
                                                      "\xc6" +
                                                      std::string(17, '\xcd') + "\xbb ");
  // "Down" is two letters shorter than "Across", so each side gets one more bar: 9 + 4 + 18 = 8 +
  // 6 + 17 = 31.
  EXPECT_EQ(shownText(screen.surface, 27, 2, 40), " " + corner + std::string(9, '\xcd') +
                                                      "\xb5"
                                                      "Down"
                                                      "\xc6" +
                                                      std::string(18, '\xcd') + "\xbb ");
  for (int row : {24, 28}) EXPECT_EQ(shownText(screen.surface, row, 2, 40), middle);
  for (int row : {25, 29}) EXPECT_EQ(shownText(screen.surface, row, 2, 40), bottom);
  for (int row : {23, 24, 25, 27, 28, 29}) EXPECT_EQ(testing::shownColour(screen.surface, row, 2, 40), 2) << row;
  // "Across" and "Down" sit between their brackets.
  EXPECT_EQ(shownText(screen.surface, 23, 15, 8),
            "\xb5"
            "Across\xc6");
  EXPECT_EQ(shownText(screen.surface, 27, 16, 6),
            "\xb5"
            "Down\xc6");
  EXPECT_EQ(screen.surface.foregroundColour(), 2);
}

TEST_F(Panels, LeavesRow26BetweenTheBoxesAlone) {
  // Row 26 is y = 16 * 25 = 400 to 415, and columns 2 to 41 are x = 8 to 327, the width of the
  // boxes.
  for (int y = 400; y < 416; ++y)
    for (int x = 8; x < 8 * 41; ++x) ASSERT_EQ(screen.surface.pixel(x, y), 7) << x << "," << y;
}

TEST(BoxText, TurnsBoxCharactersIntoCodePage437) {
  EXPECT_EQ(toCodePage437("╔═╦╡╞╗║╚╩╝"), "\xc9\xcd\xcb\xb5\xc6\xbb\xba\xc8\xca\xbc");
  EXPECT_EQ(toCodePage437(" Across "), " Across ");
  // In UTF-8 each box character takes three bytes, so the size is 40 only if each became a single
  // byte.
  EXPECT_EQ(toCodePage437(" ╔══╦════════╡Across╞═════════════════╗ ").size(), 40u);
}

}  // namespace
}  // namespace vanto
