// The grid letters: every glyph's box, its colour, the leg that turns "P" into
// "R", and the erase by one flood fill that an overtyped letter relies on.
#include "art/letter_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/console.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using testing::gridRow;
using Offsets = std::set<std::pair<int, int>>;  // (right, down) from the origin pixel

class LetterGlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillLetterGlyphs(glyphs);
    surface().setViewport(0, 59, 639, 479, 7);
    surface().setWindow(0, 0, 639, 479);
  }
  Surface& surface() { return console.surface(); }

  // Places the pen on a grey area, as a square's letter origin is placed.
  Pixel placePen(int x = 450, int y = 400) {
    surface().plot(PointSpec::at(x, y), 7);
    return surface().lastPoint();
  }

  // The non-grey pixels a drawing left, relative to the origin, each in `colour`.
  Offsets marksAround(Pixel origin, int colour) {
    Offsets offsets;
    for (int y = 59; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const int p = surface().pixel(x, y);
        if (p == 7) continue;
        EXPECT_EQ(p, colour) << "at (" << x << "," << y << ")";
        offsets.insert({x - origin.x, y - origin.y});
      }
    return offsets;
  }

  void paintGrey() { surface().fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7); }

  // The glyph alone on an all-grey viewport, which is left all grey again.
  Offsets drawn(char letter, Colour colour = Colour::blue) {
    paintGrey();
    const Pixel origin = placePen();
    drawLetterGlyph(surface(), glyphs, CellEntry::of(letter), colour);
    Offsets offsets = marksAround(origin, number(colour));
    paintGrey();
    return offsets;
  }

  Console console;
  LetterGlyphs glyphs;
};

TEST_F(LetterGlyphsTest, EveryGlyphIsThirteenRowsTallWithinTwelveColumnsAndSparesItsOrigin) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    SCOPED_TRACE(std::string("letter ") + letter);
    const Offsets offsets = drawn(letter);
    ASSERT_FALSE(offsets.empty());
    EXPECT_EQ(offsets.count({0, 0}), 0u) << "the erasing fill starts on the origin pixel";
    int left = 99, right = -99, top = 99, bottom = -99;
    for (const auto& [dx, dy] : offsets) {
      left = std::min(left, dx);
      right = std::max(right, dx);
      top = std::min(top, dy);
      bottom = std::max(bottom, dy);
    }
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(top, -12);
    EXPECT_LE(right, 11);
    // Only G reaches the origin's own column, where seven labels end.
    EXPECT_EQ(left == 0, letter == 'G') << "leftmost column " << left;
    EXPECT_GE(left, 0);
  }
}

TEST_F(LetterGlyphsTest, GOnlyTouchesTheOriginColumnBetweenTwoAndTenUp) {
  Offsets column;
  for (const auto& [dx, dy] : drawn('G'))
    if (dx == 0) column.insert({dx, dy});
  Offsets expected;
  for (int up = 2; up <= 10; ++up) expected.insert({0, -up});
  EXPECT_EQ(column, expected);
}

TEST_F(LetterGlyphsTest, RIsTheStrokesOfPAndADiagonalLegToTheBaseline) {
  EXPECT_EQ(glyphs[18], glyphs[16] + "f6");
  EXPECT_TRUE(glyphs[0].empty());

  const Offsets p = drawn('P');
  const Offsets r = drawn('R');
  ASSERT_TRUE(std::includes(r.begin(), r.end(), p.begin(), p.end()));
  Offsets leg;
  std::set_difference(r.begin(), r.end(), p.begin(), p.end(), std::inserter(leg, leg.end()));
  // From the foot of the bowl, 4 right and 6 up, down to the right.
  const Offsets expected = {{5, -5}, {6, -4}, {7, -3}, {8, -2}, {9, -1}, {10, 0}};
  EXPECT_EQ(leg, expected);
}

TEST_F(LetterGlyphsTest, TheGlyphComesOutInTheColourPassed) {
  for (Colour colour : {Colour::blue, Colour::red, Colour::white}) {
    SCOPED_TRACE("colour " + std::to_string(number(colour)));
    EXPECT_EQ(drawn('K', colour), drawn('K', Colour::blue));
  }
  EXPECT_EQ(console.errors.raisedCount(), 0);
}

// Digits and signs are entries too (the text font's glyphs, tested with the
// pixel faces); small letters, blanks, the files' block marks and bytes
// outside ASCII are not.
TEST_F(LetterGlyphsTest, AnythingButAnAnswerCharacterIsAnEmptyEntryThatDrawsNothingAndLeavesThePen) {
  for (const char byte : {'a', 'z', ' ', '#', '.', ':', '_', '\x7f', '\xff', '\0'}) {
    SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(byte)));
    const CellEntry entry = CellEntry::of(byte);
    EXPECT_TRUE(entry.empty());
    EXPECT_EQ(entry, CellEntry());
    const Pixel origin = placePen();
    const std::uint64_t version = surface().frame().version();
    drawLetterGlyph(surface(), glyphs, entry, Colour::blue);
    EXPECT_EQ(surface().frame().version(), version);
    EXPECT_EQ(surface().lastPoint(), origin);
  }
  EXPECT_EQ(console.errors.raisedCount(), 0);
}

// A square closed by black lines, like a square of the grid, with its letter
// origin where cell 1 has it.
class SquareTest : public LetterGlyphsTest {
 protected:
  void SetUp() override {
    LetterGlyphsTest::SetUp();
    surface().drawBox(PointSpec::at(59, 16), PointSpec::at(83, 39), 0);
  }
  void type(char letter) {
    surface().plot(kOrigin, 7);
    drawLetterGlyph(surface(), glyphs, CellEntry::of(letter), Colour::blue);
  }
  void erase() {
    surface().plot(kOrigin, 7);
    surface().floodFill(kOrigin, 7, 0);
  }
  Offsets blueOffsets() {
    Offsets offsets;
    for (int y = gridRow(16); y <= gridRow(39); ++y)
      for (int x = 59; x <= 83; ++x)
        if (surface().pixel(x, y) == 1) offsets.insert({x - 70, y - gridRow(33)});
    return offsets;
  }
  static constexpr PointSpec kOrigin{70, 33, false};
};

TEST_F(SquareTest, EveryLetterStaysInsideTheSquareAndIsErasedByOneFill) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    SCOPED_TRACE(std::string("letter ") + letter);
    const Offsets alone = drawn(letter);
    surface().drawBox(PointSpec::at(59, 16), PointSpec::at(83, 39), 0);
    type(letter);
    EXPECT_EQ(blueOffsets(), alone) << "clipped by, or drawn over, the square's lines";
    erase();
    EXPECT_TRUE(blueOffsets().empty());
  }
}

TEST_F(SquareTest, OvertypingWWithILeavesOnlyTheI) {
  const Offsets i = drawn('I');
  surface().drawBox(PointSpec::at(59, 16), PointSpec::at(83, 39), 0);
  type('W');
  erase();
  type('I');
  EXPECT_EQ(blueOffsets(), i);
}

}  // namespace
}  // namespace vanto
