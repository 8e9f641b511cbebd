// The block fill: a region that fits its block is filled as the literal steps
// fill it, peak and all; one that may leave it, or needs more queue than the
// limit allows, is handed back with every pixel as it was. Boxes with scattered
// walls and pixels already of the paint colour are placed in the middle of the
// screen, against its edges and against the edges of a viewport.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/block_fill.h"
#include "platform/surface.h"
#include "support/literal_fill.h"

namespace vanto {
namespace {

constexpr std::uint8_t kPaint = 7, kBorder = 0, kOther = 4;

struct BoxCase {
  const char* what;
  Rect box;       // its outline, in the border colour
  Rect viewport;  // what the fill may paint
  bool fits;      // whether the block takes it
};

// The box's outline in the border colour (where it is on the screen), and
// inside it mostly the other colour, with walls and paint-coloured pixels.
std::vector<std::uint8_t> picture(const Rect& box, unsigned seed) {
  std::vector<std::uint8_t> pixels(std::size_t(kScreenWidth) * kScreenHeight, kPaint);
  std::mt19937 random(seed);
  for (int y = box.ymin; y <= box.ymax; ++y)
    for (int x = box.xmin; x <= box.xmax; ++x) {
      const bool outline = x == box.xmin || x == box.xmax || y == box.ymin || y == box.ymax;
      const int roll = int(random() % 100);
      const std::uint8_t colour = outline ? kBorder : roll < 6 ? kBorder : roll < 30 ? kPaint : kOther;
      if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
        pixels[std::size_t(y) * kScreenWidth + std::size_t(x)] = colour;
    }
  return pixels;
}

Pixel middleOf(const Rect& box) { return {(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2}; }

const BoxCase kBoxes[] = {
    {"a letter's square", {59, 74, 83, 94}, kWholeScreen, true},
    {"a small box", {300, 200, 306, 205}, kWholeScreen, true},
    {"wider than 32 columns", {280, 200, 330, 230}, kWholeScreen, true},
    {"taller than the block", {300, 100, 320, 200}, kWholeScreen, false},
    {"wider than 64 columns", {250, 200, 330, 230}, kWholeScreen, false},
    {"against the left edge", {-1, 30, 20, 60}, kWholeScreen, true},
    {"against the right edge", {625, 30, 640, 60}, kWholeScreen, true},
    {"against the bottom corner", {600, 450, 640, 480}, kWholeScreen, true},
    {"cut by the viewport", {100, 100, 200, 200}, {140, 140, 160, 160}, true},
    {"a tall box cut by the viewport's rows", {300, 100, 320, 250}, {0, 150, 639, 200}, true},
};

TEST(BlockFill, FillsWhatFitsAsTheLiteralStepsAndHandsBackTheRest) {
  unsigned seed = 0;
  for (const BoxCase& box : kBoxes) {
    SCOPED_TRACE(box.what);
    std::vector<std::uint8_t> pixels = picture(box.box, ++seed);
    Pixel at = middleOf(box.box);
    if (!box.viewport.contains(at)) at = middleOf(box.viewport);
    pixels[std::size_t(at.y) * kScreenWidth + std::size_t(at.x)] = kOther;  // never a wall
    const std::vector<std::uint8_t> start = pixels;

    std::vector<std::uint8_t> literal = start;
    testing::LiteralFill steps(literal, box.viewport, kPaint, kBorder);
    steps.run(at.x, at.y);

    const auto peak = fillInBlock(pixels.data(), box.viewport, at, kPaint, kBorder, Surface::kDefaultFillQueueLimit);
    EXPECT_EQ(peak.has_value(), box.fits);
    if (peak) {
      EXPECT_EQ(*peak, steps.peak());
      EXPECT_TRUE(pixels == literal);
    } else {
      EXPECT_TRUE(pixels == start);
    }
  }
}

// A queue that would fill up leaves the fill to the word-wide steps, which
// report the error; so does a fill in the border's own colour.
TEST(BlockFill, HandsBackAFullQueueAndAFillInTheBorderColour) {
  const Rect box{59, 74, 83, 94};
  std::vector<std::uint8_t> pixels = picture(box, 5);
  const Pixel at = middleOf(box);
  pixels[std::size_t(at.y) * kScreenWidth + std::size_t(at.x)] = kOther;
  std::vector<std::uint8_t> literal = pixels;
  testing::LiteralFill steps(literal, kWholeScreen, kPaint, kBorder);
  steps.run(at.x, at.y);
  ASSERT_GE(steps.peak(), 2u);

  std::vector<std::uint8_t> copy = pixels;
  EXPECT_FALSE(fillInBlock(copy.data(), kWholeScreen, at, kPaint, kBorder, steps.peak() - 1));
  EXPECT_TRUE(copy == pixels);
  EXPECT_EQ(fillInBlock(copy.data(), kWholeScreen, at, kPaint, kBorder, steps.peak()), steps.peak());
  EXPECT_TRUE(copy == literal);

  copy = pixels;
  EXPECT_FALSE(fillInBlock(copy.data(), kWholeScreen, at, kBorder, kBorder, Surface::kDefaultFillQueueLimit));
  EXPECT_TRUE(copy == pixels);
}

}  // namespace
}  // namespace vanto
