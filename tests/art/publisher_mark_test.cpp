// The publisher's mark drawn alone on an empty screen. Its points are named in
// the tile's own frame (units, y down, turned 8 degrees about (40,314) at two
// pixels a unit), so the checks read like the drawing.
#include "art/publisher_mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/drawstring.h"
#include "puzzle/credits.h"

namespace vanto {
namespace {

constexpr float kCos = 0.99026805f;  // 8 degrees
constexpr float kSin = 0.13917311f;

// The pen starts at the plotted pixel's middle.
Pixel screenPixel(double u, double v, double pixelsPerUnit = 2) {
  const double dx = u * pixelsPerUnit;
  const double dy = v * pixelsPerUnit;
  return {static_cast<int>(std::floor(40.5 + dx * kCos + dy * kSin)),
          static_cast<int>(std::floor(314.5 + dy * kCos - dx * kSin))};
}

// A screen pixel's middle back in the tile's frame, in pixels.
struct FramePoint {
  double across, down;
};
FramePoint framePoint(int x, int y) {
  const double dx = x + 0.5 - 40.5;
  const double dy = y + 0.5 - 314.5;
  return {dx * kCos - dy * kSin, dx * kSin + dy * kCos};
}

class PublisherMarkTest : public ::testing::Test {
 protected:
  PublisherMarkTest() : surface(errors) {
    surface.setDisplayMode(DisplayMode::graphics);
    drawPublisherMark(surface);
  }
  int at(double u, double v) const {
    const Pixel p = screenPixel(u, v);
    return surface.pixel(p.x, p.y);
  }
  ErrorChannel errors;
  Surface surface;
};

TEST_F(PublisherMarkTest, GreenFaceWithTheMonogramFilledWhiteInsideItsOutline) {
  EXPECT_EQ(errors.raisedCount(), 0);
  // Face between the outlines and around the letters, the G's counter and
  // mouth, and the P's bowl stay green.
  for (auto [u, v] : {std::pair{3.0, 30.0},
                      {8.0, 30.0},
                      {42.0, 12.0},
                      {42.0, 45.0},
                      {10.0, 47.0},
                      {19.0, 44.0},
                      {30.0, 45.0},
                      {20.0, 24.0},
                      {28.0, 15.0},
                      {31.0, 34.0}})
    EXPECT_EQ(at(u, v), 2) << u << "," << v;
  // The G's top arm, left side, bottom bar and jaw, the P's stem and bowl, and
  // both crossings.
  for (auto [u, v] : {std::pair{24.0, 11.0},
                      {16.0, 21.0},
                      {20.0, 31.0},
                      {24.0, 19.0},
                      {24.0, 44.0},
                      {36.0, 33.0},
                      {28.0, 27.0},
                      {24.0, 31.0}})
    EXPECT_EQ(at(u, v), 15) << u << "," << v;

  // Every red pixel lies in the monogram's region (14,9)-(38,49).
  int red = 0;
  for (int y = 280; y < 460; ++y)
    for (int x = 20; x < 200; ++x)
      if (surface.pixel(x, y) == 4) {
        ++red;
        const FramePoint p = framePoint(x, y);
        EXPECT_TRUE(p.across >= 2 * 14 - 1.5 && p.across <= 2 * 38 + 1.5 && p.down >= 2 * 9 - 1.5 &&
                    p.down <= 2 * 49 + 1.5)
            << x << "," << y;
      }
  EXPECT_GT(red, 200);
}

// The letters leave no green pocket between them: inside the inner outline
// and above the name, the green is the face (with the G's counter, open
// through its mouth) and the P's bowl, nothing else.
TEST_F(PublisherMarkTest, GreenInsideTheOutlineIsTheFaceAndThePsBowlOnly) {
  auto inside = [](int x, int y) {
    const FramePoint p = framePoint(x, y);
    return p.across > 2 * 6 && p.across < 2 * 44 && p.down > 2 * 6 && p.down < 2 * 48;
  };
  std::set<std::pair<int, int>> seen;
  std::vector<std::size_t> sizes;
  for (int y = 280; y < 460; ++y)
    for (int x = 20; x < 200; ++x) {
      if (!inside(x, y) || surface.pixel(x, y) != 2 || seen.count({x, y})) continue;
      std::vector<std::pair<int, int>> todo{{x, y}};
      seen.insert({x, y});
      std::size_t size = 0;
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        ++size;
        for (auto [nx, ny] : {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}})
          if (inside(nx, ny) && surface.pixel(nx, ny) == 2 && seen.insert({nx, ny}).second) todo.emplace_back(nx, ny);
      }
      sizes.push_back(size);
    }
  ASSERT_EQ(sizes.size(), 2u);
  // The bowl is 8 by 8 units less the G's corner: 48 square units, 4 pixels each.
  EXPECT_NEAR(static_cast<double>(std::min(sizes[0], sizes[1])), 48 * 4, 60);
}

// The name stays clear of the monogram: no red pixel within two pixels of a
// yellow one.
TEST_F(PublisherMarkTest, NameKeepsClearOfTheMonogram) {
  for (int y = 280; y < 460; ++y)
    for (int x = 20; x < 200; ++x) {
      if (surface.pixel(x, y) != 14) continue;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) EXPECT_NE(surface.pixel(x + dx, y + dy), 4) << x + dx << "," << y + dy;
    }
}

TEST_F(PublisherMarkTest, NameSpansItsPlaceBelowTheMonogramInYellow) {
  std::string name;
  for (const MarkLetter& letter : kMarkNameLetters) name += letter.letter;
  EXPECT_EQ(name, kPublisherMarkName);

  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (int y = 280; y < 460; ++y)
    for (int x = 20; x < 200; ++x)
      if (surface.pixel(x, y) == 14) {
        const FramePoint p = framePoint(x, y);
        left = std::min(left, p.across);
        right = std::max(right, p.across);
        top = std::min(top, p.down);
        bottom = std::max(bottom, p.down);
      }
  // 16 to 86 across and 99 to 111 down, to within the pixel the turn rounds to.
  EXPECT_NEAR(left, 16, 1.2);
  EXPECT_NEAR(right, 86, 1.2);
  EXPECT_NEAR(top, 99, 1.2);
  EXPECT_NEAR(bottom, 111, 1.2);
}

TEST(PublisherMarkPenTest, MonogramEndsOnTheTilesLowerLeftCorner) {
  ErrorChannel errors;
  Surface surface(errors);
  surface.setDisplayMode(DisplayMode::graphics);
  surface.plot(PointSpec::at(40, 314));
  drawString(surface, std::string(kMarkStart) + std::string(kMarkTile) + std::string(kMarkInnerOutline));
  EXPECT_EQ(surface.lastPoint(), screenPixel(14, 9));
  drawString(surface, markMonogramString());
  EXPECT_EQ(surface.lastPoint(), screenPixel(0, 62));
  drawString(surface, kMarkTileEdge);
  EXPECT_EQ(surface.lastPoint(), screenPixel(7, 52));
  EXPECT_EQ(errors.raisedCount(), 0);
}

// The strokes' many turned moves round differently from one move over the
// same distance; the monogram's string makes up for that exactly, so the
// tile edge after it does not depend on how the letters are drawn.
TEST(PublisherMarkPenTest, MonogramLeavesThePenWhereOneMoveToTheCornerWould) {
  const auto penAfter = [](const std::string& monogram) {
    ErrorChannel errors;
    Surface surface(errors);
    surface.setDisplayMode(DisplayMode::graphics);
    surface.plot(PointSpec::at(40, 314));
    drawString(surface,
               std::string(kMarkStart) + std::string(kMarkTile) + std::string(kMarkInnerOutline) + " " + monogram);
    const DrawPen pen = surface.pen();
    return std::tuple{surface.lastPoint().x, surface.lastPoint().y, int(pen.fractionX), int(pen.fractionY)};
  };
  const auto direct = penAfter("bm-14,+53");
  EXPECT_EQ(penAfter(markMonogramString()), direct);
  // The strokes alone, with the plain moves that once took them to the corner,
  // end elsewhere within the pixel: the reason for the above.
  EXPECT_NE(penAfter(std::string(kMarkMonogram) + " bl36 bd29"), direct);
}

}  // namespace
}  // namespace vanto
