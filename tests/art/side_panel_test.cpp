// The side panel with its banner, drawn beside the grid as the play screen
// has it.
#include "art/side_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/clue_labels.h"
#include "art/grid_drawing.h"
#include "platform/console.h"
#include "puzzle/grid_layout.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::shownCharacter;
using testing::shownColour;
using testing::shownText;

// clang-format off
constexpr std::array<std::string_view, 12> kBannerRows8To19 = {
    "                             ",
    "         This  Year          ",
    "                             ",
    "            Make             ",
    "             It              ",
    "                             ",
    "         C A N A D A         ",
    "                             ",
    "            Land             ",
    "             of              ",
    "    O P P O R T U N I T Y    ",
    "                             ",
};
// clang-format on

bool insidePanel(int x, int y) { return x >= 352 && x <= 630 && y >= 72 && y <= 347; }

// Draws the grid and the clue labels first and the panel last, with a copy of the pixels taken in
// between, so that a test can tell what the panel itself changed.
class SidePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawGrid(console.surface(), builtInPuzzle());
    drawClueLabels(console.screen, builtInPuzzle(), puzzle14::kLook);
    // The copy has to be made before drawSidePanel runs; taken later it would already hold the
    // panel, and stray pixels would go unnoticed.
    before.assign(console.surface().frame().pixels().begin(), console.surface().frame().pixels().end());
    drawSidePanel(console.screen, builtInPuzzle(), puzzle14::kLook, false);
  }
  const Surface& surface() { return console.surface(); }

  Console console;
  // One byte a pixel, row after row, so (x, y) is at y * kScreenWidth + x.
  std::vector<std::uint8_t> before;
};

TEST_F(SidePanelTest, TheGreenRectangleCoversItsPixelsAroundTheShading) {
  for (int y = 72; y <= 347; ++y)
    for (int x = 352; x <= 630; ++x) {
      // This is the block of text cells in rows 6 to 21 and columns 46 to 77: 8 * 45 = 360 to 8 *
      // 77 - 1 = 615 across, and 16 * 5 = 80 to 16 * 21 - 1 = 335 down.
      const bool shading = x >= 360 && x <= 615 && y >= 80 && y <= 335;
      if (!shading) {
        ASSERT_EQ(surface().pixel(x, y), 2) << "at (" << x << "," << y << ")";
      }
    }
}

TEST_F(SidePanelTest, TheBannerStandsYellowOnBlackFramedByGreenShade) {
  for (int row = 6; row <= 21; ++row) {
    SCOPED_TRACE("text row " + std::to_string(row));
    const bool bannerRow = row >= 8 && row <= 19;
    for (int column = 46; column <= 77; ++column) {
      // The banner's 29 columns are read as text further down. What remains in a banner row is
      // column 46 on the left and columns 76 and 77 on the right.
      if (bannerRow && column >= 47 && column <= 75) continue;
      const auto shown = shownCharacter(surface(), row, column);
      ASSERT_TRUE(shown.has_value()) << "column " << column;
      EXPECT_EQ(shown->code, 178) << "column " << column;
      EXPECT_EQ(shown->colour, 2) << "column " << column;
    }
    if (!bannerRow) continue;
    const std::string_view line = kBannerRows8To19[row - 8];
    EXPECT_EQ(shownText(surface(), row, 47, 29), line);
    // A row of blanks has no lit pixels to take a colour from, so it reads back as 0 rather than
    // 14.
    EXPECT_EQ(shownColour(surface(), row, 47, 29), line.find_first_not_of(' ') == line.npos ? 0 : 14);
  }
}

TEST_F(SidePanelTest, ItLeavesTheYellowPixelAboveThePanelAndTheRestOfTheScreenAlone) {
  EXPECT_EQ(surface().pixel(500, 68), 14);
  // The last point and the pen colour are state that later drawing can depend on, so they are
  // checked along with the pixels.
  EXPECT_EQ(surface().lastPoint(), (Pixel{500, 68}));
  EXPECT_EQ(surface().foregroundColour(), 14);
  EXPECT_EQ(console.errors.raisedCount(), 0);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      // The pixel at (500, 68) lies above the panel's top row, 72, so it needs its own exception
      // here.
      if (insidePanel(x, y) || (x == 500 && y == 68)) continue;
      ASSERT_EQ(surface().pixel(x, y), before[y * kScreenWidth + x]) << "at (" << x << "," << y << ")";
    }
}

TEST_F(SidePanelTest, DrawingItAgainGivesTheSamePanel) {
  const std::vector<std::uint8_t> once(surface().frame().pixels().begin(), surface().frame().pixels().end());
  // The box in colour 4 and the pen set to 15 disturb what the first drawing left, so an equal
  // picture shows that the panel sets its own colours and repaints what was covered.
  console.surface().fillBox(PointSpec::at(352, 15), PointSpec::at(630, 328), 4);
  console.surface().setForegroundColour(15);
  drawSidePanel(console.screen, builtInPuzzle(), puzzle14::kLook, false);
  EXPECT_TRUE(std::equal(once.begin(), once.end(), surface().frame().pixels().begin()));
}

}  // namespace
}  // namespace vanto
