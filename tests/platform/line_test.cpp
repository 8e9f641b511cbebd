// Lines and rectangle outlines: the quarter-pixel stepping, drawing from the
// left end, and clipping with the offset rounded on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/surface.h"

namespace vanto {
namespace {

class LineTest : public ::testing::Test {
 protected:
  // Declared before the surface because the surface is built from it: members are constructed in
  // this order and destroyed in reverse.
  ErrorChannel errors;
  std::unique_ptr<Surface> surface = std::make_unique<Surface>(errors);

  // Every pixel of the given colour, in reading order.
  std::vector<Pixel> pixelsOf(std::uint8_t colour) const {
    std::vector<Pixel> found;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (surface->pixel(x, y) == colour) found.push_back({x, y});
    return found;
  }
};

// Expected pixels are listed in drawing order, while pixelsOf finds them row by row. Sorting by
// row, then column, makes the two comparable, and a pixel listed twice still fails because the
// scan finds it once.
std::vector<Pixel> sorted(std::vector<Pixel> pixels) {
  std::sort(pixels.begin(), pixels.end(), [](Pixel a, Pixel b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return pixels;
}

struct LineCase {
  const char* name;
  Pixel from, to;
  std::vector<Pixel> expected;
};

// Rows of a shallow line follow (4*j*dy + 3*dx) / (4*dx) in whole numbers. For (0,0)-(4,1) that is
// (4j + 12) / 16, so column 1 is already in row 1; for (0,0)-(8,1) it is (4j + 24) / 32 and the
// step comes at column 2. Reversed ends must give the same pixels.
const LineCase kLineCases[] = {
    {"shallow (0,0)-(4,1)", {0, 0}, {4, 1}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    {"reversed (4,1)-(0,0)", {4, 1}, {0, 0}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    {"flatter (0,0)-(8,1)", {0, 0}, {8, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
    {"flatter reversed", {8, 1}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
    {"rising shallow (0,1)-(4,0)", {0, 1}, {4, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}}},
    {"45 degrees down", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"45 degrees up", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
    {"steep (0,0)-(1,4)", {0, 0}, {1, 4}, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
    {"steep reversed", {1, 4}, {0, 0}, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
    {"vertical", {2, 3}, {2, 0}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
    {"horizontal", {3, 2}, {0, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
    {"single point", {5, 5}, {5, 5}, {{5, 5}}},
};

TEST_F(LineTest, SetsThePixelsOfTheSteppingRule) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    surface->clearScreen();
    surface->drawLine(PointSpec::at(c.from.x, c.from.y), PointSpec::at(c.to.x, c.to.y), 4);
    EXPECT_EQ(pixelsOf(4), sorted(c.expected));
  }
}

// Every pixel of the rule, one at a time, on lines of all slopes.
TEST_F(LineTest, MatchesTheSteppingRuleOnRandomLines) {
  constexpr int kBox = 100;  // lines within a corner, so that each check is quick
  // mt19937 gives the same sequence for a given seed, so a failing trial can be repeated. The
  // braces below evaluate left to right, which fixes the order of the draws.
  std::mt19937 random(4);
  for (int trial = 0; trial < 500; ++trial) {
    const Pixel from{int(random() % kBox), int(random() % kBox)};
    const Pixel to{int(random() % kBox), trial % 3 == 0 ? (from.y + int(random() % 5)) % kBox : int(random() % kBox)};
    SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " - " << to.x << "," << to.y);
    surface->fillBox(PointSpec::at(0, 0), PointSpec::at(kBox - 1, kBox - 1), 0);
    surface->lineBetween(from, to, trial % 2 ? 4 : 2);
    const Pixel start = from.x <= to.x ? from : to, end = from.x <= to.x ? to : from;
    const int dx = end.x - start.x, dy = std::abs(end.y - start.y), s = end.y >= start.y ? 1 : -1;
    std::vector<Pixel> expected;
    // One pixel per column: adding three quarters before the division moves to the next row once
    // the exact offset reaches a quarter pixel.
    if (dx > dy) {
      for (int j = 0; j <= dx; ++j) expected.push_back({start.x + j, start.y + s * ((4 * j * dy + 3 * dx) / (4 * dx))});
    } else if (dy > 0) {
      // Steep lines step row by row. A 45 degree line comes here too: with dx = dy the quotient is
      // j plus a dropped three quarters, which is exactly j.
      for (int j = 0; j <= dy; ++j) expected.push_back({start.x + (4 * j * dx + 3 * dy) / (4 * dy), start.y + s * j});
    } else {
      // Both differences are zero, and either formula would divide by zero.
      expected.push_back(start);
    }
    std::vector<Pixel> drawn;
    for (int y = 0; y < kBox; ++y)
      for (int x = 0; x < kBox; ++x)
        if (surface->pixel(x, y) != 0) drawn.push_back({x, y});
    ASSERT_EQ(drawn, sorted(expected));
  }
}

TEST_F(LineTest, LeavesTheSecondPointAndTheColour) {
  surface->setForegroundColour(9);
  surface->drawLine(PointSpec::at(10, 10), PointSpec::at(20, 12));
  EXPECT_EQ(surface->lastPoint(), (Pixel{20, 12}));
  EXPECT_EQ(surface->drawColour(), 9);
  EXPECT_EQ(surface->pixel(10, 10), 9);

  // Without a first point the line starts at the last point.
  surface->drawLine(std::nullopt, PointSpec::at(20, 20), 2);
  EXPECT_EQ(pixelsOf(2),
            sorted({{20, 12}, {20, 13}, {20, 14}, {20, 15}, {20, 16}, {20, 17}, {20, 18}, {20, 19}, {20, 20}}));
  EXPECT_EQ(surface->lastPoint(), (Pixel{20, 20}));
}

struct ClipCase {
  const char* name;
  Pixel from, to;  // screen pixels; the viewport is (10,10)-(19,19)
  std::vector<Pixel> expected;
};

// Clipping works out a moved end from its own offset. For (14,12)-(6,14) the end at column 6 moves
// 4 columns to 10 and its row changes by 4 * 2 / 8 = 1, giving (10,13); the stepping rule then
// runs on (10,13)-(14,12), so column 11 is already in row 12.
const ClipCase kClipCases[] = {
    // The piece is drawn from its own ends: the unclipped line would have
    // stepped to row 16 at column 18.
    {"beyond the right edge", {15, 15}, {25, 16}, {{15, 15}, {16, 15}, {17, 15}, {18, 15}, {19, 15}}},
    // Offsets of exactly one half are taken away from zero: +0.5 and -0.5.
    {"half offset upwards", {15, 15}, {23, 14}, {{15, 15}, {16, 15}, {17, 15}, {18, 15}, {19, 15}}},
    {"half offset downwards", {15, 15}, {23, 16}, {{15, 15}, {16, 15}, {17, 15}, {18, 15}, {19, 15}}},
    {"first end moved", {23, 14}, {15, 15}, {{15, 15}, {16, 15}, {17, 15}, {18, 15}, {19, 15}}},
    {"beyond the left edge", {14, 12}, {6, 14}, {{10, 13}, {11, 12}, {12, 12}, {13, 12}, {14, 12}}},
    {"beyond the bottom", {12, 15}, {14, 23}, {{12, 15}, {13, 16}, {13, 17}, {13, 18}, {13, 19}}},
    {"through two sides",
     {5, 5},
     {24, 24},
     {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 19}}},
    {"both ends left of it", {0, 12}, {9, 18}, {}},
    {"missing a corner", {0, 12}, {12, 0}, {}},
};

TEST_F(LineTest, ClipsToTheViewport) {
  for (const ClipCase& c : kClipCases) {
    SCOPED_TRACE(c.name);
    surface->resetViewport();
    surface->clearScreen();
    surface->setViewport(10, 10, 19, 19);
    // The table holds screen pixels, but drawLine measures absolute points from the viewport's
    // corner, so 10 is taken off.
    surface->drawLine(PointSpec::at(c.from.x - 10, c.from.y - 10), PointSpec::at(c.to.x - 10, c.to.y - 10), 4);
    EXPECT_EQ(pixelsOf(4), sorted(c.expected));
    // The last point is the end asked for, not the clipped one: (25,16) although drawing stopped
    // at column 19.
    EXPECT_EQ(surface->lastPoint(), c.to);
  }
}

TEST_F(LineTest, FarOffEndsNeitherOverflowNorEscape) {
  surface->setViewport(100, 100, 199, 199);
  // The ends are 4,000,000,000 apart, more than a 32-bit int holds, so the clipping arithmetic
  // needs a wider type.
  surface->lineBetween({-2'000'000'000, 150}, {2'000'000'000, 150}, 4);
  surface->lineBetween({150, 2'000'000'000}, {150, -2'000'000'000}, 2);
  surface->lineBetween({-2'000'000'000, -2'000'000'000}, {2'000'000'000, 2'000'000'000}, 1);
  int onRow = 0;
  for (int x = 0; x < kScreenWidth; ++x) onRow += surface->pixel(x, 150) != 0;
  EXPECT_EQ(onRow, 100);
  EXPECT_EQ(pixelsOf(2).size(), 99u);  // the diagonal, drawn last, crosses it
  // The diagonal must pass through both corners exactly; a rounding error over such a length would
  // shift it and could change the count of 100.
  EXPECT_EQ(surface->pixel(100, 100), 1);
  EXPECT_EQ(surface->pixel(199, 199), 1);
  EXPECT_EQ(pixelsOf(1).size(), 100u);
}

TEST_F(LineTest, LineBetweenLeavesTheStateAlone) {
  surface->setDrawColour(3);
  surface->setLastPoint({1, 2});
  surface->lineBetween({10, 10}, {20, 10}, 200);  // 16..255 draw as 15
  EXPECT_EQ(surface->pixel(15, 10), 15);
  EXPECT_EQ(surface->drawColour(), 3);
  EXPECT_EQ(surface->lastPoint(), (Pixel{1, 2}));
}

TEST_F(LineTest, BoxOutlineIsFourClippedLines) {
  surface->drawBox(PointSpec::at(5, 4), PointSpec::at(2, 2), 4);
  EXPECT_EQ(pixelsOf(4), sorted({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
  EXPECT_EQ(surface->lastPoint(), (Pixel{2, 2}));
  EXPECT_EQ(surface->drawColour(), 4);

  surface->clearScreen();
  surface->setViewport(10, 10, 19, 19);
  // On the screen the box runs from (15,15) to (25,25). The right and bottom sides lie outside the
  // viewport, leaving five pixels of the top and five of the left side, which share a corner.
  surface->drawBox(PointSpec::at(5, 5), PointSpec::at(15, 15), 2);
  EXPECT_EQ(pixelsOf(2),
            sorted({{15, 15}, {16, 15}, {17, 15}, {18, 15}, {19, 15}, {15, 16}, {15, 17}, {15, 18}, {15, 19}}));
}

TEST_F(LineTest, ViewportFrameIsClippedToTheScreenOnly) {
  surface->setViewport(0, 0, 4, 3, 1, 4);
  // The frame lies one pixel outside the viewport, from (-1,-1) to (5,4). Its top and left sides
  // fall off the screen, so row 4 and column 5 remain; the second loop stops at row 3 because the
  // first has the corner.
  std::vector<Pixel> frame;
  for (int x = 0; x <= 5; ++x) frame.push_back({x, 4});
  for (int y = 0; y <= 3; ++y) frame.push_back({5, y});
  EXPECT_EQ(pixelsOf(4), sorted(frame));
  EXPECT_EQ(pixelsOf(1).size(), 20u);
  EXPECT_EQ(surface->drawColour(), 4);  // the frame colour comes after the fill
}

}  // namespace
}  // namespace vanto
