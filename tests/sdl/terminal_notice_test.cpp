// The closing notice as a terminal shows it, and the code page it is written in.
#include "hosts/sdl/terminal_notice.h"

#include <gtest/gtest.h>

#include "platform/code_page_437.h"
#include "platform/screen.h"

namespace vanto {
namespace {

// Checks single known bytes first, then that decoding and encoding undo each other over the
// printable range.
TEST(CodePage437, BothWays) {
  EXPECT_EQ(unicodeOfCodePage437(178), U'\u2593');  // ▓
  EXPECT_EQ(unicodeOfCodePage437(201), U'\u2554');  // ╔
  EXPECT_EQ(unicodeOfCodePage437(24), U'\u2191');   // ↑
  EXPECT_EQ(unicodeOfCodePage437(0), U' ');
  // Bytes below 32 stay out of the round trip: byte 0 reads as a space, which goes back to 32.
  // Byte 255 is in it, so its blank must stay distinct from the space.
  for (int byte = 32; byte < 256; ++byte) {
    if (byte == 127) continue;  // a picture of DEL, like the control codes
    EXPECT_EQ(codePage437Of(unicodeOfCodePage437(static_cast<std::uint8_t>(byte))), byte) << byte;
  }
  EXPECT_FALSE(codePage437Of(U'\u263A'));  // ☺ is byte 1, never typed as text
  EXPECT_FALSE(codePage437Of(U'\u20AC'));
}

TEST(CodePage437, Utf8RoundTrip) {
  std::string text;
  // One character for each UTF-8 length, from one byte to four.
  for (char32_t c : {U'A', U'\u00E9', U'\u2593', U'\U0001F600'}) appendUtf8(text, c);
  EXPECT_EQ(text, "A\xC3\xA9\xE2\x96\x93\xF0\x9F\x98\x80");
  EXPECT_EQ(decodeUtf8(text), (std::vector<char32_t>{U'A', U'\u00E9', U'\u2593', U'\U0001F600'}));
  // A stray continuation byte and a sequence cut short at the end are both dropped, keeping the
  // letters around them. The literal is split because "\x80b" would be read as one longer hex
  // escape.
  EXPECT_EQ(decodeUtf8("a\x80"
                       "b\xE2\x96"),
            (std::vector<char32_t>{U'a', U'b'}));
}

// Starts each test with an unwritten text screen. The error channel is declared before the screen
// because members are built in that order and the screen is constructed from it.
class TerminalNotice : public ::testing::Test {
 protected:
  TerminalNotice() { screen.setDisplayMode(DisplayMode::text); }
  ErrorChannel errors;
  Screen screen{errors};
};

TEST_F(TerminalNotice, RowsDownToTheLastWrittenInTheirColours) {
  screen.text.setTextColour(2, 4);
  screen.text.locate(1, 1);
  // Two of the 80 columns are filled, so 78 blanks in the default colours follow in row1.
  screen.text.printText(std::string(2, static_cast<char>(178)));
  screen.text.setTextColour(12, 9);  // background 9 shows as 1, blue
  screen.text.locate(3, 1);
  screen.text.printText("Hi");

  const std::string out = terminalText(screen.text, TerminalColours::ansi16);
  // VGA green on red is ANSI 32 on 41; light red on blue is 91 on 44.
  const std::string row1 = "\x1b[0;32;41m\xE2\x96\x93\xE2\x96\x93\x1b[0;37;40m" + std::string(78, ' ') + "\x1b[0m\n";
  // Nothing was printed on row 2, but it lies above the last written row and so comes out as a
  // full blank line.
  const std::string row2 = "\x1b[0;37;40m" + std::string(80, ' ') + "\x1b[0m\n";
  const std::string row3 = "\x1b[0;91;44mHi\x1b[0;37;40m" + std::string(78, ' ') + "\x1b[0m\n";
  EXPECT_EQ(out, row1 + row2 + row3);  // rows 4 to 25 were never written
}

TEST_F(TerminalNotice, TrueColourUsesThePalette) {
  screen.text.setTextColour(15, 1);
  screen.text.printText("X");
  const std::string out = terminalText(screen.text, TerminalColours::trueColour);
  const Rgb white = kPalette[15];
  const Rgb blue = kPalette[1];
  const std::string expected = "\x1b[0;38;2;" + std::to_string(white.r) + ";" + std::to_string(white.g) + ";" +
                               std::to_string(white.b) + ";48;2;" + std::to_string(blue.r) + ";" +
                               std::to_string(blue.g) + ";" + std::to_string(blue.b) + "mX";
  // Only the start is compared: the colour sequence and the first character, not the blanks that
  // fill the row.
  EXPECT_EQ(out.substr(0, expected.size()), expected);
}

TEST_F(TerminalNotice, BlinkingCellsBlink) {
  // Adding 16 to the text colour asks for blinking: 30 is yellow 14, shown as 93, plus the 5 in
  // the sequence.
  screen.text.setTextColour(16 + 14, 0);
  screen.text.printText("*");
  // The escape sequence takes 12 characters and the star is the 13th.
  EXPECT_EQ(terminalText(screen.text, TerminalColours::ansi16).substr(0, 13), "\x1b[0;93;40;5m*");
}

// An untouched screen has no last written row, so the result is empty rather than 25 blank lines.
TEST_F(TerminalNotice, NothingWrittenGivesNothing) {
  EXPECT_EQ(terminalText(screen.text, TerminalColours::ansi16), "");
}

}  // namespace
}  // namespace vanto
