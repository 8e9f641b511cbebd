// The text layer on a real screen: cells are read back from the surface's
// pixels by matching them against the font, so a case states the text it
// expects on a row and where the cursor stands.
#include "platform/textlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/screen.h"

namespace vanto {
namespace {

// The tests drive one text layer on a real screen and judge it by what it leaves behind. The
// fixture starts in graphics mode, where 80 by 30 cells of 8 by 16 pixels are read back from the
// surface; a test of the text mode switches first and reads the stored cells of an 80 by 25 grid
// instead. Refused calls are seen through the shared error channel, whose count a test compares
// before and after. Cursor, colours and pixels carry over from step to step, so the order of calls
// within a test matters.
class TextLayerTest : public ::testing::Test {
 protected:
  TextLayerTest() : screen(errors) { screen.setDisplayMode(DisplayMode::graphics); }

  TextLayer& text() { return screen.text; }
  Surface& surface() { return screen.surface; }

  // The character whose glyph a graphics cell shows (any non-black pixel is
  // ink); blank cells read as ' ', cells that are no glyph as '?'.
  char cellCharacter(int row, int column) const {
    Glyph seen{};
    // Packs each pixel line into one byte with the leftmost pixel as 0x80, the font's own layout.
    // Rows and columns count from 1, so row 2, column 3 starts at pixel (16, 16).
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x)
        if (screen.surface.pixel(8 * (column - 1) + x, 16 * (row - 1) + y) != 0) seen[y] |= std::uint8_t(0x80 >> x);
    if (seen == Glyph{}) return ' ';
    // Codes are tried upwards, so where two share a glyph the lower one is returned. Blank glyphs
    // never get this far.
    for (int code = 1; code < 256; ++code)
      if (kVgaFont[code] == seen) return static_cast<char>(code);
    return '?';
  }
  std::string rowText(int row, int first = 1, int last = kColumns) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += cellCharacter(row, c);
    return s;
  }
  // Reads the stored codes, not pixels, so it serves the text mode, which does not draw on the
  // surface the other readers look at.
  std::string textModeRow(int row, int first = 1, int last = kColumns) {
    std::string s;
    for (int c = first; c <= last; ++c) s += static_cast<char>(text().cell(row, c).character);
    return s;
  }
  void expectCursor(int row, int column) {
    EXPECT_EQ(text().row(), row);
    EXPECT_EQ(text().column(), column);
  }

  // Declared before the screen because members are built in this order and the screen's
  // constructor takes the channel.
  ErrorChannel errors;
  Screen screen;
};

// The 16 characters fill columns 50 to 65 of the last row. Row 29 still holding its text shows
// that nothing scrolled.
TEST_F(TextLayerTest, BottomRowPromptWritesWithoutScrolling) {
  text().locate(29, 1);
  text().printText("above");
  text().locate(30, 50);
  text().printText("Press Any Key...");
  EXPECT_EQ(rowText(30, 50, 65), "Press Any Key...");
  EXPECT_EQ(rowText(30, 1, 49), std::string(49, ' '));
  EXPECT_EQ(rowText(29, 1, 5), "above");
  expectCursor(30, 66);
}

// After 80 characters the cursor stands at column 81, one past the row, and only the next
// character moves it down. Wrapping at once would make a line end after a full row skip a row.
TEST_F(TextLayerTest, FullRowDefersTheWrapToTheNextCharacter) {
  const std::string full(80, 'x');
  text().locate(5, 1);
  text().printText(full);
  EXPECT_EQ(rowText(5), full);
  expectCursor(5, 81);
  text().printText("y");
  EXPECT_EQ(rowText(6, 1, 2), "y ");
  expectCursor(6, 2);

  text().locate(5, 1);
  text().printLine(full);
  expectCursor(6, 1);  // one row down, not two
}

// From column 70 there is room for 11 characters. A text of 20 is not split but moves whole to row
// 11, leaving the cursor at column 21.
TEST_F(TextLayerTest, TextThatDoesNotFitStartsOnTheNextRow) {
  text().locate(10, 70);
  text().printText("twenty characters...");
  EXPECT_EQ(rowText(10, 70, 80), std::string(11, ' '));
  EXPECT_EQ(rowText(11, 1, 20), "twenty characters...");
  expectCursor(11, 21);

  text().locate(12, 70);
  text().printText("eleven char");  // exactly the room left: no line end
  EXPECT_EQ(rowText(12, 70, 80), "eleven char");
  expectCursor(12, 81);
}

// Each row is labelled with its own number, so after a scroll the label tells where a row came
// from: row 1 shows 2, and row 28 shows 29 with the mark just added.
TEST_F(TextLayerTest, LineEndOnTheLastRowsScrollsRowsOneTo29) {
  for (int row = 1; row <= 30; ++row) {
    text().locate(row, 1);
    text().printText(std::to_string(row));
  }
  text().locate(29, 3);
  text().printLine("!");
  expectCursor(29, 1);
  EXPECT_EQ(rowText(1, 1, 3), "2  ");
  EXPECT_EQ(rowText(27, 1, 3), "28 ");
  EXPECT_EQ(rowText(28, 1, 3), "29!");
  EXPECT_EQ(rowText(29), std::string(80, ' '));
  EXPECT_EQ(rowText(30, 1, 3), "30 ");  // outside the scrolling region

  // A line end on row 30 also scrolls the region above it and leaves the cursor on row 29, while
  // row 30 keeps its text.
  text().locate(30, 3);
  text().printLine("?");
  expectCursor(29, 1);
  EXPECT_EQ(rowText(1, 1, 3), "3  ");
  EXPECT_EQ(rowText(30, 1, 3), "30?");
}

TEST_F(TextLayerTest, ScrollMovesWholePixelRowsAndBlanksTheLastRegionRow) {
  surface().fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 4);
  // A single odd pixel on the second line of row 2. One scroll lifts it 16 pixels, from y 17 to y
  // 1.
  surface().plot(PointSpec::at(3, 17), 9);
  text().locate(29, 1);
  // An empty line still carries its line end, which is enough to scroll from row 29.
  text().printLine("");
  EXPECT_EQ(surface().pixel(3, 1), 9);
  EXPECT_EQ(surface().pixel(3, 17), 4);
  // Row 29 covers y 448 to 463, since 16 * 28 = 448. The lines on either side must keep the fill
  // colour.
  for (int y = 448; y < 464; ++y) EXPECT_EQ(surface().pixel(320, y), 0) << y;
  EXPECT_EQ(surface().pixel(320, 447), 4);
  EXPECT_EQ(surface().pixel(320, 464), 4);
}

TEST_F(TextLayerTest, CellIsGlyphInForegroundOnBlackAndNothingElseChanges) {
  surface().fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 15);
  // Plotting sets the draw colour and the last point to values that printing must leave alone.
  surface().plot(PointSpec::at(100, 200), 6);
  const Pixel lastPoint = surface().lastPoint();
  text().setTextColour(2);
  text().locate(2, 3);
  text().printText("A ");
  EXPECT_EQ(surface().drawColour(), 6);
  EXPECT_EQ(surface().lastPoint(), lastPoint);
  EXPECT_EQ(surface().foregroundColour(), 2);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool ink = kVgaFont['A'][y] & (0x80 >> x);
      EXPECT_EQ(surface().pixel(16 + x, 16 + y), ink ? 2 : 0) << x << "," << y;
      EXPECT_EQ(surface().pixel(24 + x, 16 + y), 0);  // the blank's cell is black
    }
  }
  // The two cells cover x 16 to 31 and y 16 to 31. These loops walk the frame one pixel outside
  // them, so a glyph drawn too wide or too high shows up.
  for (int y = 15; y <= 32; ++y) {
    EXPECT_EQ(surface().pixel(15, y), 15);
    EXPECT_EQ(surface().pixel(32, y), 15);
  }
  for (int x = 15; x <= 32; ++x) {
    EXPECT_EQ(surface().pixel(x, 15), 15);
    EXPECT_EQ(surface().pixel(x, 32), 15);
  }
}

// Code 0x18 is below 32 yet has a glyph that must appear, unlike the codes that move the cursor.
TEST_F(TextLayerTest, ArrowAndBoxCharactersAreDrawnAsTheirGlyphs) {
  text().printText("\x18\xC9\xCD\xBB\xB2\xDB");
  EXPECT_EQ(rowText(1, 1, 6), "\x18\xC9\xCD\xBB\xB2\xDB");
}

TEST_F(TextLayerTest, LocateOutsideTheGridFailsAndKeepsTheCursor) {
  struct Case {
    int row, column;
  };
  // Column 81 is refused here although the cursor may stand there after a full row. The cursor is
  // put back at (7, 9) for each case, so any move would be noticed.
  for (const Case& c : std::vector<Case>{{0, 1}, {31, 1}, {1, 0}, {1, 81}, {-3, 5}}) {
    text().locate(7, 9);
    const int before = errors.raisedCount();
    text().locate(c.row, c.column);
    EXPECT_EQ(errors.raisedCount(), before + 1) << c.row << "," << c.column;
    EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
    expectCursor(7, 9);
  }
  text().locate(30, 80);
  expectCursor(30, 80);

  // The switch homes the cursor, hence (1, 1) after the refused row 26; this mode has 25 rows.
  screen.setDisplayMode(DisplayMode::text);
  text().locate(26, 1);
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  expectCursor(1, 1);
  text().locate(25, 80);
  expectCursor(25, 80);
}

TEST_F(TextLayerTest, GraphicsColourTakesZeroToFifteenAndNoBackground) {
  text().setTextColour(0);
  EXPECT_EQ(surface().foregroundColour(), 0);
  EXPECT_EQ(surface().drawColour(), 15);
  struct Case {
    std::optional<int> foreground, background;
  };
  // A valid foreground does not save a call that also names a background: 3 with 1 changes
  // nothing, and even background 0 is refused.
  for (const Case& c : std::vector<Case>{{16, {}}, {-1, {}}, {3, 1}, {{}, 0}}) {
    const int before = errors.raisedCount();
    text().setTextColour(c.foreground, c.background);
    EXPECT_EQ(errors.raisedCount(), before + 1);
    EXPECT_EQ(surface().foregroundColour(), 0);
  }
  text().setTextColour(15);
  EXPECT_EQ(surface().foregroundColour(), 15);
}

TEST_F(TextLayerTest, TextModeColoursBlinkAndBackgroundBits) {
  screen.setDisplayMode(DisplayMode::text);
  EXPECT_EQ(text().textForeground(), 7);
  EXPECT_EQ(text().textBackground(), 0);
  EXPECT_EQ(text().cell(25, 80), TextCell{});

  struct Case {
    std::optional<int> foreground, background;
    int cellForeground, cellBackground;
    bool blink;
  };
  // Each case starts from the colours the one before left, so their order matters. Backgrounds
  // keep their low three bits: 9 becomes 1, 15 becomes 7 and 8 becomes 0. Foreground 20 is 16 + 4,
  // colour 4 blinking.
  const std::vector<Case> cases = {
      {12, 9, 12, 1, false},  // light red on blue
      {20, {}, 4, 1, true},   // 16 and more blink; background kept
      {{}, 15, 4, 7, true},   // foreground and blink kept
      {31, 0, 15, 0, true},  {0, 8, 0, 0, false},
  };
  for (const Case& c : cases) {
    text().setTextColour(c.foreground, c.background);
    text().locate(3, 3);
    text().printText("Z");
    EXPECT_EQ(text().cell(3, 3),
              (TextCell{'Z', std::uint8_t(c.cellForeground), std::uint8_t(c.cellBackground), c.blink}));
  }
  text().setTextColour(32, 0);
  // Foreground 1 is valid, but the bad background refuses the whole call, so the foreground stays
  // 0.
  text().setTextColour(1, 16);
  text().setTextColour(-1, {});
  EXPECT_EQ(errors.raisedCount(), 3);
  EXPECT_EQ(text().textForeground(), 0);
  EXPECT_EQ(text().textBackground(), 0);
}

TEST_F(TextLayerTest, TextModeScrollsRowsOneTo24InTheCurrentBackground) {
  screen.setDisplayMode(DisplayMode::text);
  for (int row = 1; row <= 25; ++row) {
    text().locate(row, 1);
    // Rows 1 to 25 get the letters a to y, so row 24 holds x and row 25 holds y.
    text().printText(std::string(1, static_cast<char>('a' + row - 1)));
  }
  // Set before the scroll because the row blanked by it takes the current colours, here 14 on 1.
  text().setTextColour(14, 1);
  text().locate(24, 2);
  text().printLine("!");
  expectCursor(24, 1);
  EXPECT_EQ(textModeRow(1, 1, 2), "b ");
  EXPECT_EQ(textModeRow(23, 1, 2), "x!");
  EXPECT_EQ(text().cell(24, 40), (TextCell{' ', 14, 1, false}));
  EXPECT_EQ(textModeRow(25, 1, 2), "y ");
}

TEST_F(TextLayerTest, ControlCodesMoveTheCursorAndAreNotDrawn) {
  struct Case {
    const char* name;
    char code;
    int row, column;
  };
  // The expected places are those reached from row 5, column 10. Tab stops lie eight columns
  // apart, so 10 goes to 17 and, further down, 17 goes to 25.
  const std::vector<Case> cases = {
      {"bell", 7, 5, 10},
      {"tab", 9, 5, 17},
      {"line feed", 10, 6, 1},
      {"home", 11, 1, 1},
      {"carriage return", 13, 5, 1},
      {"right", 28, 5, 11},
      {"left", 29, 5, 9},
      {"up", 30, 4, 10},
      {"down", 31, 6, 10},
  };
  for (const Case& c : cases) {
    text().locate(5, 10);
    text().printText(std::string(1, c.code));
    EXPECT_EQ(text().row(), c.row) << c.name;
    EXPECT_EQ(text().column(), c.column) << c.name;
  }
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(rowText(row), std::string(80, ' ')) << row;

  text().locate(5, 17);
  text().printText("\t");
  expectCursor(5, 25);
  text().locate(5, 80);
  // With no stop left in the row, the tab goes to column 81, the same waiting place as after a
  // full row.
  text().printText("\t");
  expectCursor(5, 81);
  text().locate(1, 1);
  text().printText("\x1E\x1D");  // cursor moves stop at the edges
  expectCursor(1, 1);
}

// The code takes effect in the middle of a string: what came before it is wiped, and the rest is
// printed from row 1, column 1.
TEST_F(TextLayerTest, ClearCodeBlanksTheScreenAndHomes) {
  text().locate(12, 12);
  text().printText(
      "gone\x0C"
      "kept");
  EXPECT_EQ(rowText(12), std::string(80, ' '));
  EXPECT_EQ(rowText(1, 1, 5), "kept ");
  expectCursor(1, 5);
}

// Numbers are set right in two places. One that needs more is printed in full behind a percent
// sign, and the minus counts as a place: -5 fits, -10 does not.
TEST_F(TextLayerTest, TwoPlaceNumbers) {
  screen.setDisplayMode(DisplayMode::text);
  struct Case {
    int n;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{
           {7, " 7"}, {29, "29"}, {0, " 0"}, {99, "99"}, {-5, "-5"}, {100, "%100"}, {-10, "%-10"}, {12345, "%12345"}}) {
    text().locate(2, 1);
    // Wipes the digits of the previous case, which a shorter number would otherwise leave behind
    // it.
    text().printSpaces(10);
    text().locate(2, 1);
    text().printTwoPlaces(c.n);
    const std::string shown = c.shown;
    EXPECT_EQ(textModeRow(2, 1, 7), shown + std::string(7 - shown.size(), ' ')) << c.n;
    expectCursor(2, 1 + static_cast<int>(shown.size()));
  }
}

// The count is taken modulo 80, so 80 prints nothing and 85 prints 5; a negative count prints
// nothing.
TEST_F(TextLayerTest, PrintSpacesCountsModulo80) {
  struct Case {
    int n, column;
  };
  for (const Case& c : std::vector<Case>{{5, 6}, {0, 1}, {80, 1}, {85, 6}, {-3, 1}}) {
    text().locate(4, 1);
    text().printSpaces(c.n);
    expectCursor(4, c.column);
  }
  // Three spaces fill columns 78 to 80 and two go on the next row. Moved whole, as a text would
  // be, they would end at column 6.
  text().locate(4, 78);
  text().printSpaces(5);  // runs on into the next row
  expectCursor(5, 3);
}

TEST(RepeatCharTest, CopiesOneCharacterAndRefusesBadCounts) {
  ErrorChannel errors;
  EXPECT_EQ(repeatChar(errors, 3, std::uint8_t{205}), "\xCD\xCD\xCD");
  EXPECT_EQ(repeatChar(errors, 0, std::uint8_t{'x'}), "");
  EXPECT_EQ(repeatChar(errors, 2, "ab"), "aa");
  EXPECT_EQ(errors.raisedCount(), 0);

  // An empty result is also the right answer for a count of 0, so only the error count tells these
  // refusals apart.
  EXPECT_EQ(repeatChar(errors, -1, std::uint8_t{'x'}), "");
  EXPECT_EQ(repeatChar(errors, 1, ""), "");
  EXPECT_EQ(repeatChar(errors, 40000, "x"), "");
  EXPECT_EQ(errors.raisedCount(), 3);
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
}

// Setting the mode already in force is a full reset too: it homes the cursor, restores the default
// foreground (15 in graphics, 7 in text) and, in the text mode, empties the cells.
TEST_F(TextLayerTest, ModeSwitchAndClearScreenHomeTheCursor) {
  text().locate(9, 9);
  text().setTextColour(3);
  screen.setDisplayMode(DisplayMode::graphics);
  expectCursor(1, 1);
  EXPECT_EQ(surface().foregroundColour(), 15);
  text().locate(9, 9);
  screen.clearScreen();
  expectCursor(1, 1);

  screen.setDisplayMode(DisplayMode::text);
  text().setTextColour(4, 2);
  text().printText("x");
  screen.setDisplayMode(DisplayMode::text);
  EXPECT_EQ(text().cell(1, 1), TextCell{});
  EXPECT_EQ(text().textForeground(), 7);
}

// The refused call must leave both the printed cell and the cursor just after it untouched.
TEST_F(TextLayerTest, ClearScreenInTheTextModeFailsAndKeepsTheCursor) {
  screen.setDisplayMode(DisplayMode::text);
  text().locate(5, 7);
  text().printText("x");
  screen.clearScreen();
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  expectCursor(5, 8);
  EXPECT_EQ(text().cell(5, 7).character, 'x');
}

TEST_F(TextLayerTest, RenderTextModePaintsCellsWithTheirAttributes) {
  screen.setDisplayMode(DisplayMode::text);
  text().setTextColour(12, 1);
  text().locate(2, 3);
  text().printText("A");
  text().setTextColour(30, 4);
  text().printText("B");
  // Filled with 99, a value no cell paints, so a pixel left unpainted cannot pass for a colour.
  std::vector<std::uint8_t> frame(640 * 400, 99);
  auto at = [&](int x, int y) { return frame[y * 640 + x]; };

  renderTextMode(text(), frame.data(), true);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(at(16 + x, 16 + y), (kVgaFont['A'][y] & (0x80 >> x)) ? 12 : 1);
      EXPECT_EQ(at(24 + x, 16 + y), (kVgaFont['B'][y] & (0x80 >> x)) ? 14 : 4);
    }
  }
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(at(639, 399), 0);

  // In the off phase a blinking cell shows its background alone, while the steady A beside it
  // keeps its ink.
  renderTextMode(text(), frame.data(), false);  // the blinking B is hidden
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(24 + x, 16 + y), 4);
  EXPECT_EQ(at(16 + 1, 16 + 5), 12);
}

// What every host shows: the graphics frame itself, or the text mode painted
// in the blink phase asked for.
TEST_F(TextLayerTest, ShownFrameIsTheGraphicsFrameOrThePaintedTextMode) {
  std::vector<std::uint8_t> picture;
  const ShownFrame graphics = shownFrame(screen, picture);
  // The pointers are compared, not the contents: in graphics mode the surface's own pixels are
  // handed out without a copy.
  EXPECT_EQ(graphics.pixels, screen.surface.frame().pixels().data());
  EXPECT_EQ(graphics.height, 480);
  EXPECT_EQ(shownHeight(DisplayMode::graphics), 480);

  screen.setDisplayMode(DisplayMode::text);
  text().setTextColour(30, 4);
  // A blinking character makes the two phases differ, so a blink argument that was ignored would
  // show.
  text().printText("B");
  std::vector<std::uint8_t> painted(640 * 400);
  for (const bool blinkOn : {true, false}) {
    const ShownFrame text = shownFrame(screen, picture, blinkOn);
    ASSERT_EQ(text.height, 400);
    EXPECT_EQ(shownHeight(DisplayMode::text), 400);
    // Inside this loop the name text means the shown frame and hides the fixture's accessor, so
    // the layer is reached through the screen.
    renderTextMode(screen.text, painted.data(), blinkOn);
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), text.pixels)) << "blink " << blinkOn;
  }
}

}  // namespace
}  // namespace vanto
