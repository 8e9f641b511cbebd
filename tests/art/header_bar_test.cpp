// The header bar and the lettering beside the grid, each drawn on a fresh
// screen the way the play screen is built.
#include <gtest/gtest.h>

#include <string>

#include "art/header_bar.h"
#include "art/side_lettering.h"
#include "platform/drawstring.h"
#include "puzzle/builtin_puzzle.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

// Inclusive pixel box. It starts inside out, so the first add sets all four edges, and a box that
// was given no pixel keeps right and bottom at -1 and equals no real one.
struct Bounds {
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  void add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Lets a failed EXPECT_EQ print the corners; the test library finds it because it shares the
// namespace of Bounds.
std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Both ranges include their ends. Only the extremes are measured, so a box with holes compares
// equal to a solid one.
Bounds boundsOf(const Surface& surface, int colour, int x1, int x2, int y1, int y2) {
  Bounds bounds;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (surface.pixel(x, y) == colour) bounds.add(x, y);
  return bounds;
}

class HeaderBarTest : public ::testing::Test {
 protected:
  HeaderBarTest() {
    screen.setDisplayMode(DisplayMode::graphics);
    drawHeaderBar(screen, builtInPuzzle());
  }
  // Declared before screen, which is constructed with it.
  ErrorChannel errors;
  Screen screen{errors};
  const Surface& surface = screen.surface;
};

TEST_F(HeaderBarTest, LogoLettersAndTheBlueBar) {
  EXPECT_EQ(errors.raisedCount(), 0);
  EXPECT_EQ(boundsOf(surface, 4, 0, 74, 0, 55), (Bounds{20, 5, 68, 53}));
  EXPECT_EQ(surface.pixel(20, 53), 15);  // the V's start point, plotted white on white

  const Bounds small[] = {{80, 5, 116, 41}, {128, 5, 164, 41}, {176, 5, 203, 41}, {212, 5, 248, 41}};
  // The search reaches 5 pixels past each side to catch stray ink. The narrowest gap is 9, from
  // 203 to 212, so a neighbouring letter stays out.
  for (const Bounds& letter : small) EXPECT_EQ(boundsOf(surface, 4, letter.left - 5, letter.right + 5, 0, 55), letter);

  EXPECT_EQ(boundsOf(surface, 1, 0, 639, 0, 58), (Bounds{80, 44, 248, 54}));
  // The bounds alone would pass for a hollow bar, so each pixel inside is checked too.
  for (int y = 44; y <= 54; ++y)
    for (int x = 80; x <= 248; ++x) ASSERT_EQ(surface.pixel(x, y), 1) << x << "," << y;
}

TEST_F(HeaderBarTest, HeaderLinesGreenOnBlackAndTheBottomRow) {
  EXPECT_EQ(testing::shownText(surface, 2, 45, 35), "  The  QUILLORAN Crossword Puzzle  ");
  EXPECT_EQ(testing::shownText(surface, 3, 45, 35), "    Puzzle #14     May 15, 1995    ");
  EXPECT_EQ(testing::shownColour(surface, 2, 45, 35), 2);
  EXPECT_EQ(testing::shownColour(surface, 3, 45, 35), 2);
  // Text columns are 8 pixels wide and count from 1: 35 of them from column 45 cover x 352 to 631,
  // so 351 and 632 are the first pixels outside.
  EXPECT_EQ(surface.pixel(44 * 8 - 1, 20), 15);  // white either side of the lines
  EXPECT_EQ(surface.pixel(79 * 8, 20), 15);

  for (int x = 0; x <= 639; ++x) EXPECT_EQ(surface.pixel(x, 55), 15) << x;
  for (int y = 56; y <= 58; ++y)
    for (int x = 0; x <= 639; ++x) ASSERT_EQ(surface.pixel(x, y), 0);
}

TEST_F(HeaderBarTest, LeavesTheHeaderViewportNoWindowAndForegroundBlack) {
  EXPECT_FALSE(surface.windowInForce());
  EXPECT_EQ(surface.viewport().ymax, 55);
  EXPECT_EQ(surface.viewport().xmax, 639);
  EXPECT_EQ(surface.foregroundColour(), 0);
}

class SideLetteringTest : public ::testing::Test {
 protected:
  SideLetteringTest() {
    screen.setDisplayMode(DisplayMode::graphics);
    // The grey background must be laid before the lettering, since the test below takes whatever
    // is not colour 7 as painted.
    screen.surface.setViewport(0, 59, 639, 479, 7);
    screen.surface.setWindow(0, 0, 639, 479);
    drawSideLettering(screen.surface, builtInPuzzle());
  }
  ErrorChannel errors;
  Screen screen{errors};
  Surface& surface = screen.surface;
};

TEST_F(SideLetteringTest, StaysBetweenTheGridAndThePanelInRed) {
  EXPECT_EQ(errors.raisedCount(), 0);
  Bounds painted;
  bool onlyRed = true;
  // Rows above 59 lie outside the viewport and are not part of its grey.
  for (int y = 59; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (const int colour = surface.pixel(x, y); colour != 7) {
        painted.add(x, y);
        onlyRed = onlyRed && colour == 4;
      }
  EXPECT_TRUE(onlyRed);
  // Columns 326 to 340, grid-viewport rows 60 to 238 (screen rows 119 to 297);
  // a leaking fill of the initial's dot would paint far beyond.
  EXPECT_EQ(painted, (Bounds{326, 119, 340, 297}));
}

TEST_F(SideLetteringTest, LeavesThePenUprightForTheLettersOfPlay) {
  const DrawPen& pen = surface.pen();
  // The turn stays switched on, but cosine 1 and sine 0 make it no turn at all.
  EXPECT_TRUE(pen.rotated);
  EXPECT_EQ(pen.cosine, 1.0f);
  EXPECT_EQ(pen.sine, 0.0f);

  // Grey on grey: this places the pen without leaving a mark.
  surface.plot(PointSpec::at(100, 200), 7);
  const Pixel start = surface.lastPoint();
  drawString(surface, "c1 r6 u3");
  // The corner after 6 right, then the end after 3 up; a pen still turned would miss these pixels.
  EXPECT_EQ(surface.pixel(start.x + 6, start.y), 1);
  EXPECT_EQ(surface.pixel(start.x + 6, start.y - 3), 1);
  EXPECT_EQ(surface.lastPoint(), (Pixel{start.x + 6, start.y - 3}));
}

}  // namespace
}  // namespace vanto
