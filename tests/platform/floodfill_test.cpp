// The flood fill: where it stops, the overhang rules, the viewport, the
// queue's limit, and the word-wide fill against a pixel-by-pixel reading of
// the same steps on random pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/literal_fill.h"

namespace vanto {
namespace {

// Pictures: '#' black, '.' light grey, 'b' blue, 'r' red, one string per row.
using Picture = std::vector<std::string>;

std::uint8_t colourOf(char c) {
  switch (c) {
    case '#': return 0;
    case 'b': return 1;
    case 'r': return 4;
    default: return 7;
  }
}
char symbolOf(std::uint8_t colour) {
  switch (colour) {
    case 0: return '#';
    case 1: return 'b';
    case 4: return 'r';
    case 7: return '.';
    default: return '?';
  }
}

class FloodFillTest : public ::testing::Test {
 protected:
  ErrorChannel errors;
  std::unique_ptr<Surface> surface = std::make_unique<Surface>(errors);

  // Draws the picture with its top-left corner at the screen pixel (x, y).
  void draw(const Picture& picture, int x = 0, int y = 0) {
    for (std::size_t row = 0; row < picture.size(); ++row)
      for (std::size_t column = 0; column < picture[row].size(); ++column)
        surface->frame().set(x + int(column), y + int(row), colourOf(picture[row][column]));
  }
  Picture read(int width, int height, int x = 0, int y = 0) const {
    Picture picture(height, std::string(width, ' '));
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column)
        picture[row][column] = symbolOf(surface->pixel(x + column, y + row));
    return picture;
  }
  int count(std::uint8_t colour) const {
    int n = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
      n += surface->pixel(i % kScreenWidth, i / kScreenWidth) == colour;
    return n;
  }
  // Fills from the seed in red bounded by black with the queue limit, and
  // holds the frame, the queue's peak and the out-of-memory error to the
  // literal steps on the same picture.
  void matchLiteralSteps(Pixel seed, std::size_t limit) {
    surface->setFillQueueLimit(limit);
    const int raisedBefore = errors.raisedCount();
    std::vector<std::uint8_t> expected(surface->frame().pixels().begin(), surface->frame().pixels().end());
    testing::LiteralFill literal(expected, surface->viewport(), 4, 0, limit);
    literal.run(seed.x, seed.y);
    surface->fillFrom(seed, 4, 0);
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), surface->frame().pixels().begin()));
    EXPECT_EQ(surface->lastFillQueuePeak(), literal.peak());
    EXPECT_EQ(errors.raisedCount() - raisedBefore, literal.ranOutOfRoom() ? 1 : 0);
  }
};

TEST_F(FloodFillTest, SeedOnTheBorderPaintsNothing) {
  draw({"#####", "#...#", "#####"});
  surface->floodFill(PointSpec::at(0, 0), 4, 0);
  EXPECT_EQ(read(5, 3), (Picture{"#####", "#...#", "#####"}));
  EXPECT_EQ(surface->drawColour(), 4);
  EXPECT_EQ(surface->lastPoint(), (Pixel{0, 0}));
}

TEST_F(FloodFillTest, BlackInsideBlackLines) {
  surface->fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
  surface->drawBox(PointSpec::at(10, 10), PointSpec::at(20, 15), 0);
  surface->floodFill(PointSpec::at(12, 12), 0, 0);
  EXPECT_EQ(count(0), 11 * 6);
  EXPECT_EQ(surface->pixel(9, 12), 7);
  EXPECT_EQ(surface->pixel(21, 12), 7);
}

TEST_F(FloodFillTest, BorderDefaultsToThePaint) {
  surface->drawBox(PointSpec::at(10, 10), PointSpec::at(20, 15), 4);
  surface->floodFill(PointSpec::at(12, 12), 4);
  EXPECT_EQ(count(4), 11 * 6);
  surface->setForegroundColour(2);
  surface->floodFill(PointSpec::at(0, 0));  // paint and border 2: the red box is no border
  EXPECT_EQ(count(2), kScreenWidth * kScreenHeight);
  EXPECT_EQ(surface->drawColour(), 2);
}

struct LetterCase {
  const char* name;
  int seedRow;
  Picture expected;
};

// A grid square with a blue letter whose lowest row is row 4.
// clang-format off
const Picture kSquare = {
    "#########",
    "#.......#",
    "#..b.b..#",
    "#..bbb..#",
    "#..b.b..#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#########",
};
const Picture kErased = {
    "#########",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#########",
};
// clang-format on

TEST_F(FloodFillTest, ErasesALetterOnlyFromCloseBelowIt) {
  const LetterCase cases[] = {
      {"seed on the letter's lowest row", 4, kErased},
      {"letter's lowest row just above the seed", 5, kErased},
      {"a grey row between", 6, kSquare},
      {"two grey rows between", 7, kSquare},
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    draw(kSquare, 100, 100);
    surface->floodFill(PointSpec::at(101, 100 + c.seedRow), 7, 0);
    EXPECT_EQ(read(9, 9, 100, 100), c.expected);
  }
}

// Pictures filled red from a seed, bounded by black: each shows one rule of
// where the fill looks next, and how many spans it had to keep at once.
struct PictureCase {
  const char* name;
  Picture before;
  Pixel seed;
  Picture after;
  std::size_t queuePeak;
};

// clang-format off
const PictureCase kPictureCases[] = {
    // The child row reaches past both ends of the seed span (columns 4..9). Its
    // left part was red already, so the left pocket below it is not reached;
    // the overhang on the right looks back all the same.
    {"left part looks back only if it changed",
     {"################",
      "#rrr......rrr###",
      "#..#......#..###",
      "################"},
     {5, 2},
     {"################",
      "#rrrrrrrrrrrr###",
      "#..#rrrrrr#rr###",
      "################"},
     3u},
    // The run at columns 8..12 was red: it is not queued upwards, but its
    // overhang past column 9 is looked at downwards.
    {"overhang of an unchanged run still looks back",
     {"################",
      "########.....###",
      "####...#rrrrr###",
      "####......#..###",
      "################"},
     {5, 3},
     {"################",
      "########.....###",
      "####rrr#rrrrr###",
      "####rrrrrr#rr###",
      "################"},
     3u},
    // The seed row was red already; it looks both ways all the same.
    {"seed row looks both ways even when unchanged",
     {"#######",
      "#.....#",
      "#rrrrr#",
      "#.....#",
      "#######"},
     {3, 2},
     {"#######",
      "#rrrrr#",
      "#rrrrr#",
      "#rrrrr#",
      "#######"},
     2u},
};
// clang-format on

TEST_F(FloodFillTest, PicturesShowWhereTheFillLooksNext) {
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(c.name);
    surface->setDisplayMode(DisplayMode::graphics);
    draw(c.before);
    surface->floodFill(PointSpec::at(c.seed.x, c.seed.y), 4, 0);
    EXPECT_EQ(read(int(c.after[0].size()), int(c.after.size())), c.after);
    EXPECT_EQ(surface->lastFillQueuePeak(), c.queuePeak);
  }
}

TEST_F(FloodFillTest, NeverLeavesTheViewport) {
  surface->fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
  surface->setViewport(10, 10, 19, 19);
  surface->floodFill(PointSpec::at(3, 3), 4, 0);
  EXPECT_EQ(count(4), 100);
  EXPECT_EQ(surface->pixel(9, 10), 7);
  EXPECT_EQ(surface->pixel(20, 19), 7);
  EXPECT_EQ(surface->pixel(10, 20), 7);
  // A seed outside the viewport fills nothing and keeps the drawing colour.
  surface->floodFill(PointSpec::at(20, 3), 2, 0);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(surface->drawColour(), 4);
  EXPECT_EQ(surface->lastPoint(), (Pixel{30, 13}));
}

TEST_F(FloodFillTest, FillFromLeavesTheStateAlone) {
  surface->setDrawColour(3);
  surface->setLastPoint({1, 2});
  surface->fillFrom({100, 100}, 4, 0);
  EXPECT_EQ(count(4), 0);  // the black screen is all border
  surface->fillFrom({100, 100}, 4, 9);
  EXPECT_EQ(count(4), kScreenWidth * kScreenHeight);
  EXPECT_EQ(surface->drawColour(), 3);
  EXPECT_EQ(surface->lastPoint(), (Pixel{1, 2}));
  // Open rows all the way: the seed row looking down and the row above it
  // looking up are all the queue ever holds.
  EXPECT_EQ(surface->lastFillQueuePeak(), 2u);
}

TEST_F(FloodFillTest, FullQueueStopsWithOutOfMemoryKeepingThePaint) {
  surface->setViewport(0, 59, 639, 479, 7);
  surface->setFillQueueLimit(1);  // room for the seed span only
  surface->floodFill(PointSpec::at(320, 200), 4, 0);
  EXPECT_EQ(errors.lastRaised(), kOutOfMemory);
  EXPECT_EQ(count(4), 2 * 640);  // the seed row and the row above it
  EXPECT_EQ(surface->pixel(0, 259), 4);
  EXPECT_EQ(surface->pixel(0, 258), 4);

  surface->setFillQueueLimit(0);
  surface->floodFill(PointSpec::at(320, 200), 2, 0);
  EXPECT_EQ(count(2), 640);
  EXPECT_EQ(errors.raisedCount(), 2);

  surface->setFillQueueLimit(Surface::kDefaultFillQueueLimit);
  surface->floodFill(PointSpec::at(320, 200), 1, 0);
  EXPECT_EQ(count(1), 640 * 421);
  EXPECT_EQ(errors.raisedCount(), 2);
}

// Random pictures, with the default queue and with queues so small that the
// fill runs out of room part of the way: the same pixels, the same peak and
// the same out-of-memory error as the literal steps.
TEST_F(FloodFillTest, MatchesTheLiteralStepsOnRandomPictures) {
  std::mt19937 random(14);
  for (int trial = 0; trial < 240; ++trial) {
    SCOPED_TRACE(trial);
    surface->setDisplayMode(DisplayMode::graphics);
    const int x1 = int(random() % 600), y1 = int(random() % 440);
    const int x2 = x1 + 1 + int(random() % (639 - x1)), y2 = y1 + 1 + int(random() % (479 - y1));
    surface->setViewport(x1, y1, x2, y2);
    // Mostly open pictures with scattered walls, some of them in the paint colour.
    const int wallPercent = 10 + int(random() % 50);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const int roll = int(random() % 100);
        surface->frame().set(x, y,
                             roll < wallPercent        ? 0
                             : roll < wallPercent + 15 ? 4
                             : roll < wallPercent + 20 ? 1
                                                       : 7);
      }
    const Pixel seed{x1 + int(random() % (x2 - x1 + 1)), y1 + int(random() % (y2 - y1 + 1))};
    const std::size_t limit = trial % 2 == 0 ? Surface::kDefaultFillQueueLimit : 1 + random() % 60;
    ASSERT_NO_FATAL_FAILURE(matchLiteralSteps(seed, limit));
  }
}

// Pictures of boxes and bands, as the program's screens are made of: outlines
// of every width from one column up, some of them touching the viewport's
// edges, rows across them and patches already of the paint colour, and a
// seed anywhere. Their straight columns are where the fill takes whole rows
// at once.
TEST_F(FloodFillTest, MatchesTheLiteralStepsOnBoxesAndBands) {
  std::mt19937 random(1405);
  const auto between = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    surface->setDisplayMode(DisplayMode::graphics);
    const int x1 = between(0, 560), y1 = between(0, 400);
    const int x2 = between(x1 + 1, std::min(639, x1 + 200)), y2 = between(y1 + 1, std::min(479, y1 + 120));
    surface->setViewport(x1, y1, x2, y2, 7);
    for (int box = between(1, 12); box > 0; --box) {
      const int left = between(x1 - 2, x2), top = between(y1 - 2, y2);
      const int right = left + between(1, 40), bottom = top + between(1, 60);
      surface->frame().fill({std::max(left, 0), std::max(top, 0), std::min(right, 639), std::min(bottom, 479)}, 0);
      if (right - left < 2 || bottom - top < 2) continue;
      // Inside: grey, red, or grey across a red row, which stops the fill.
      surface->frame().fill({left + 1, top + 1, right - 1, bottom - 1}, random() % 4 == 0 ? 4 : 7);
      const int stripe = between(top + 1, bottom - 1);
      if (random() % 2 == 0) surface->frame().fill({left + 1, stripe, right - 1, stripe}, 4);
    }
    for (int patch = between(0, 4); patch > 0; --patch) {
      const int left = between(x1, x2), top = between(y1, y2);
      surface->frame().fill({left, top, std::min(left + between(0, 30), x2), std::min(top + between(0, 3), y2)}, 4);
    }
    const Pixel seed{between(x1, x2), between(y1, y2)};
    const std::size_t limit = trial % 3 == 0 ? 1 + random() % 8 : Surface::kDefaultFillQueueLimit;
    ASSERT_NO_FATAL_FAILURE(matchLiteralSteps(seed, limit));
  }
}

// Without the paint colour in it beforehand, a region is filled exactly as far
// as it is connected through non-border pixels.
TEST_F(FloodFillTest, FreshRegionIsFilledCompletely) {
  std::mt19937 random(95);
  for (int trial = 0; trial < 400; ++trial) {
    SCOPED_TRACE(trial);
    surface->setDisplayMode(DisplayMode::graphics);
    const int x1 = int(random() % 600), y1 = int(random() % 440);
    const int x2 = x1 + 1 + int(random() % 40), y2 = y1 + 1 + int(random() % 40);
    surface->setViewport(x1, y1, x2, y2);
    const int wallPercent = 20 + int(random() % 40);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) surface->frame().set(x, y, int(random() % 100) < wallPercent ? 0 : 7);
    const Pixel seed{x1 + int(random() % (x2 - x1 + 1)), y1 + int(random() % (y2 - y1 + 1))};

    std::vector<std::uint8_t> expected(surface->frame().pixels().begin(), surface->frame().pixels().end());
    std::queue<Pixel> reached;
    const auto reach = [&](Pixel p) {
      if (p.x < x1 || p.x > x2 || p.y < y1 || p.y > y2 || expected[p.y * kScreenWidth + p.x] != 7) return;
      expected[p.y * kScreenWidth + p.x] = 4;
      reached.push(p);
    };
    reach(seed);
    while (!reached.empty()) {
      const Pixel p = reached.front();
      reached.pop();
      reach({p.x + 1, p.y});
      reach({p.x - 1, p.y});
      reach({p.x, p.y + 1});
      reach({p.x, p.y - 1});
    }
    surface->fillFrom(seed, 4, 0);
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), surface->frame().pixels().begin()));
  }
}

}  // namespace
}  // namespace vanto
