// The small capitals of the smaller squares: each keeps to its five by seven
// box to the right of and above its origin, never draws on the origin (the
// pixel a wipe may start from), leaves the pen where it found it, and no two
// look alike.
#include "art/small_letters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/console.h"
#include "platform/drawstring.h"

namespace vanto {
namespace {

using Offsets = std::set<std::pair<int, int>>;  // (right, up) from the origin pixel

TEST(SmallLetters, KeepToTheirBoxAndOffTheirOrigin) {
  std::map<Offsets, char> seen;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    SCOPED_TRACE(letter);
    Console console;
    Surface& surface = console.surface();
    surface.setViewport(0, 59, 639, 479, 7);
    surface.setWindow(0, 0, 639, 479);
    surface.plot(PointSpec::at(300, 300), 7);
    const Pixel origin = surface.lastPoint();
    drawSmallLetter(surface, letter, Colour::blue);
    EXPECT_EQ(surface.lastPoint().x, origin.x);
    EXPECT_EQ(surface.lastPoint().y, origin.y);

    Offsets marks;
    for (int y = 59; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (surface.pixel(x, y) != 7) {
          EXPECT_EQ(surface.pixel(x, y), number(Colour::blue));
          marks.insert({x - origin.x, origin.y - y});
        }
    ASSERT_FALSE(marks.empty());
    for (const auto& [right, up] : marks) {
      EXPECT_GE(right, 1);
      EXPECT_LE(right, 5);
      EXPECT_GE(up, 0);
      EXPECT_LE(up, kSmallLetterHeight - 1);
    }
    EXPECT_FALSE(marks.count({0, 0}));
    const auto [other, fresh] = seen.emplace(marks, letter);
    EXPECT_TRUE(fresh) << letter << " looks like " << other->second;
  }
  EXPECT_TRUE(smallLetterStrokes('a').empty());
  EXPECT_TRUE(smallLetterStrokes('#').empty());
}

// Every answer character has a glyph in both faces that keeps to its face's
// box, off its origin, and leaves the pen where it was; the digits differ from
// one another and from the capitals; the text font's full-size signs keep off
// the origin too.
TEST(SmallLetters, EveryAnswerCharacterHasAGlyphInEachFace) {
  for (const PixelFace face : {PixelFace::small, PixelFace::tiny}) {
    std::map<Offsets, char> seen;
    for (char c = '!'; c <= '~'; ++c) {
      if (!CellEntry::isAnswerCharacter(c)) continue;
      SCOPED_TRACE(std::string(1, c) + (face == PixelFace::small ? " small" : " tiny"));
      Console console;
      Surface& surface = console.surface();
      surface.setViewport(0, 59, 639, 479, 7);
      surface.setWindow(0, 0, 639, 479);
      surface.plot(PointSpec::at(300, 300), 7);
      const Pixel origin = surface.lastPoint();
      drawSmallLetter(surface, c, Colour::blue, face);
      EXPECT_EQ(surface.lastPoint(), origin);
      Offsets marks;
      for (int y = 59; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
          if (surface.pixel(x, y) != 7) marks.insert({x - origin.x, origin.y - y});
      ASSERT_FALSE(marks.empty());
      for (const auto& [right, up] : marks) {
        EXPECT_GE(right, 1);
        EXPECT_LE(right, 5);
        EXPECT_GE(up, 0);
        EXPECT_LE(up, faceHeight(face) - 1);
      }
      if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
        const auto [other, fresh] = seen.emplace(marks, c);
        EXPECT_TRUE(fresh) << c << " looks like " << other->second;
      }
    }
  }
  for (const char sign : {'1', '$', '@', '+'}) {
    Console console;
    Surface& surface = console.surface();
    surface.setViewport(0, 59, 639, 479, 7);
    surface.setWindow(0, 0, 639, 479);
    surface.plot(PointSpec::at(300, 300), 7);
    const Pixel origin = surface.lastPoint();
    drawString(surface, "c1" + fontSignStrokes(sign));
    EXPECT_EQ(surface.lastPoint(), origin) << sign;
    EXPECT_EQ(surface.pixel(origin.x, origin.y), 7) << sign;
  }
  EXPECT_TRUE(fontSignStrokes('a').empty());
}

}  // namespace
}  // namespace vanto
