// The logo letters drawn alone on an empty screen at every scale the program
// uses: each must stay inside its box (so its fill never escapes), reach the
// box's edges, and be solid apart from its counter.
#include "art/logo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawstring.h"

namespace vanto {
namespace {

struct Box {
  int left, top, right, bottom;
};

// The number of separate black regions in the box grown by one pixel: one for
// the surroundings, one more for each counter. An outline that did not fill
// would leave its inside as a region of its own.
int blackRegions(const Surface& surface, Box box) {
  const Box area{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
  const int width = area.right - area.left + 1;
  const int height = area.bottom - area.top + 1;
  std::vector<char> seen(static_cast<std::size_t>(width * height), 0);
  int regions = 0;
  for (int y0 = 0; y0 < height; ++y0)
    for (int x0 = 0; x0 < width; ++x0) {
      if (seen[y0 * width + x0] || surface.pixel(area.left + x0, area.top + y0) != 0) continue;
      ++regions;
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      seen[y0 * width + x0] = 1;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[ny * width + nx]) continue;
          if (surface.pixel(area.left + nx, area.top + ny) != 0) continue;
          seen[ny * width + nx] = 1;
          stack.emplace_back(nx, ny);
        }
      }
    }
  return regions;
}

struct Painted {
  Box bounds{kScreenWidth, kScreenHeight, -1, -1};
  int count = 0;
  bool onlyRed = true;
};

Painted paintedPixels(const Surface& surface) {
  Painted painted;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const int colour = surface.pixel(x, y);
      if (colour == 0) continue;
      ++painted.count;
      painted.onlyRed = painted.onlyRed && colour == 4;
      painted.bounds.left = std::min(painted.bounds.left, x);
      painted.bounds.top = std::min(painted.bounds.top, y);
      painted.bounds.right = std::max(painted.bounds.right, x);
      painted.bounds.bottom = std::max(painted.bounds.bottom, y);
    }
  return painted;
}

class LogoLetterTest : public ::testing::TestWithParam<int> {};

TEST_P(LogoLetterTest, EveryLetterIsClosedSolidAndFillsItsBox) {
  const int scale = GetParam();
  for (const LogoLetter& letter : kLogoLetters) {
    SCOPED_TRACE(std::string("letter ") + letter.letter + " at scale " + std::to_string(scale));
    ErrorChannel errors;
    Surface surface(errors);
    surface.setDisplayMode(DisplayMode::graphics);
    const Pixel start{200, 300};
    surface.plot(PointSpec::at(start.x, start.y), 0);
    drawString(surface, "s" + std::to_string(scale));
    drawLogoLetter(surface, letter);
    EXPECT_EQ(errors.raisedCount(), 0);

    const Box box{start.x, start.y - kLogoLetterHeightUnits * scale / 4, start.x + letter.widthUnits * scale / 4,
                  start.y};
    const Painted painted = paintedPixels(surface);
    EXPECT_TRUE(painted.onlyRed);
    EXPECT_EQ(painted.bounds.left, box.left);
    EXPECT_EQ(painted.bounds.top, box.top);
    EXPECT_EQ(painted.bounds.right, box.right);
    EXPECT_EQ(painted.bounds.bottom, box.bottom);
    EXPECT_EQ(surface.pixel(start.x, start.y) == 4, letter.coversStartPoint);

    const bool hasCounter = letter.letter == 'A' || letter.letter == 'O';
    EXPECT_EQ(blackRegions(surface, box), hasCounter ? 2 : 1);
    // Bold: the letter covers a good part of its box.
    const int boxArea = (box.right - box.left + 1) * (box.bottom - box.top + 1);
    EXPECT_GT(painted.count * 100 / boxArea, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(TitleAndHeaderScales, LogoLetterTest, ::testing::Values(20, 12, 8, 6));

TEST(LogoTest, SpellsTheWordWithTheStepsOfTheTitleAndTheHeader) {
  std::string word;
  for (const LogoLetter& letter : kLogoLetters) word += letter.letter;
  EXPECT_EQ(word, "VANTO");
  // Start points step 28, 28 and 22 units on the title: T must leave room for O.
  EXPECT_LE(kLogoLetters[3].widthUnits, 20);
  for (const LogoLetter& letter : kLogoLetters) EXPECT_LE(letter.widthUnits, 24);
  EXPECT_EQ(kLogoLetters[0].widthUnits, 24);
}

}  // namespace
}  // namespace vanto
