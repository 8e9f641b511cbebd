// The title screen drawn whole: where its pieces fall on the screen.
#include "art/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/credits.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using testing::shownColour;
using testing::shownText;

class TitleScreenTest : public ::testing::Test {
 protected:
  TitleScreenTest() {
    console.screen.setDisplayMode(DisplayMode::graphics);
    drawTitleScreen(console.screen, builtInPuzzle());
  }

  int pixel(int x, int y) const { return console.screen.surface.pixel(x, y); }

  Console console;
};

// The outer frame: (0,0)-(639,459) with 8-pixel cut corners; the inner one:
// (12,12)-(628,447) with 4-pixel cut corners.
bool insideOctagon(int x, int y, int left, int top, int right, int bottom, int cut) {
  return x > left && x < right && y > top && y < bottom && (x - left) + (y - top) > cut &&
         (right - x) + (y - top) > cut && (x - left) + (bottom - y) > cut && (right - x) + (bottom - y) > cut;
}
bool onOrInsideOctagon(int x, int y, int left, int top, int right, int bottom, int cut) {
  return x >= left && x <= right && y >= top && y <= bottom && (x - left) + (y - top) >= cut &&
         (right - x) + (y - top) >= cut && (x - left) + (bottom - y) >= cut && (right - x) + (bottom - y) >= cut;
}

TEST_F(TitleScreenTest, BandFillsBetweenTheFramesAndNothingOutside) {
  int wrong = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      // Black in the cut corners and the rows below the frame, white on either
      // frame, blue between them; inside the inner frame is not looked at.
      const bool outside = !onOrInsideOctagon(x, y, 0, 0, 639, 459, 8);
      const bool inBand = insideOctagon(x, y, 0, 0, 639, 459, 8) && !onOrInsideOctagon(x, y, 12, 12, 628, 447, 4);
      const bool inside = insideOctagon(x, y, 12, 12, 628, 447, 4);
      const int expected = outside ? 0 : inBand ? 1 : inside ? -1 : 15;
      if (expected >= 0 && pixel(x, y) != expected && ++wrong <= 5)
        ADD_FAILURE() << "(" << x << "," << y << ") is " << pixel(x, y) << ", expected " << expected;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(TitleScreenTest, LogoLettersStandWhereTheirStartPointsPutThem) {
  struct Expected {
    int left, right, top, bottom;
  };
  // V at 5 pixels a unit, then A, N, T, O at 3, all tops on row 88.
  const Expected letters[] = {
      {70, 190, 88, 208}, {200, 272, 88, 160}, {284, 356, 88, 160}, {368, 422, 88, 160}, {434, 506, 88, 160}};
  for (const Expected& letter : letters) {
    SCOPED_TRACE("letter from column " + std::to_string(letter.left));
    Expected found{kScreenWidth, -1, kScreenHeight, -1};
    for (int y = 40; y <= 299; ++y)  // above the flag
      for (int x = letter.left - 4; x <= letter.right + 4; ++x)
        if (pixel(x, y) == 4) {
          found.left = std::min(found.left, x);
          found.right = std::max(found.right, x);
          found.top = std::min(found.top, y);
          found.bottom = std::max(found.bottom, y);
        }
    EXPECT_EQ(found.left, letter.left);
    EXPECT_EQ(found.right, letter.right);
    EXPECT_EQ(found.top, letter.top);
    EXPECT_EQ(found.bottom, letter.bottom);
  }
  // The V does not pass through its start point, which was plotted black.
  EXPECT_EQ(pixel(70, 208), 0);
}

TEST_F(TitleScreenTest, TextsAndTheWhiteBoxAroundTheBrandLines) {
  const Surface& surface = console.screen.surface;
  EXPECT_EQ(shownText(surface, 3, 5, 10), "PUZZLE #14");
  EXPECT_EQ(shownText(surface, 3, 60, 17), "     May 15, 1995");
  EXPECT_EQ(shownText(surface, 12, 36, 19), std::string(kBrandName) + " Crossword");
  const std::string attribution = shownText(surface, 13, 29, 35);
  EXPECT_NE(attribution.find(kAuthorName), std::string::npos) << attribution;
  EXPECT_NE(attribution.find(kPublisherName), std::string::npos) << attribution;
  EXPECT_EQ(shownColour(surface, 12, 36, 19), 15);
  EXPECT_EQ(shownColour(surface, 13, 29, 35), 15);

  // Rows 12 and 13 (pixel rows 176 to 207) lie inside the box (200,164)-(506,208).
  for (int x = 200; x <= 506; ++x) {
    EXPECT_EQ(pixel(x, 164), 15) << x;
    EXPECT_EQ(pixel(x, 208), 15) << x;
  }
  for (int y = 164; y <= 208; ++y) {
    EXPECT_EQ(pixel(200, y), 15) << y;
    EXPECT_EQ(pixel(506, y), 15) << y;
  }
}

TEST_F(TitleScreenTest, FlagLeafAndTheirEdges) {
  // The publisher's mark covers the flag's left part from about column 40 to
  // 170, so the red is looked at on either side of it.
  for (int y = 302; y <= 442; ++y) {
    for (int x : {16, 30, 39, 175, 213, 444, 530, 624}) EXPECT_EQ(pixel(x, y), 4) << x << "," << y;
    EXPECT_EQ(pixel(214, y), 15) << y;
    EXPECT_EQ(pixel(443, y), 15) << y;
  }
  for (int x = 175; x <= 624; ++x) {
    EXPECT_EQ(pixel(x, 301), 4) << x;
    EXPECT_EQ(pixel(x, 443), 4) << x;
  }
  // The leaf: tip on (331,309) with white above it, stem down to row 435.
  EXPECT_EQ(pixel(331, 309), 4);
  for (int y = 302; y < 309; ++y)
    for (int x = 214; x <= 443; ++x) ASSERT_EQ(pixel(x, y), 15) << x << "," << y;
  bool stemOnLastRow = false;
  for (int x = 326; x <= 333; ++x) stemOnLastRow = stemOnLastRow || pixel(x, 435) == 4;
  EXPECT_TRUE(stemOnLastRow);
  for (int y = 436; y <= 442; ++y)
    for (int x = 214; x <= 443; ++x) ASSERT_EQ(pixel(x, y), 15) << x << "," << y;
  // Solid leaf: its middle is red.
  EXPECT_EQ(pixel(331, 382), 4);
}

TEST_F(TitleScreenTest, LeavesTheWholeScreenViewportWithNoWindow) {
  const Surface& surface = console.screen.surface;
  EXPECT_EQ(surface.viewport().xmin, 0);
  EXPECT_EQ(surface.viewport().ymin, 0);
  EXPECT_EQ(surface.viewport().xmax, 639);
  EXPECT_EQ(surface.viewport().ymax, 479);
  EXPECT_FALSE(surface.windowInForce());
}

}  // namespace
}  // namespace vanto
