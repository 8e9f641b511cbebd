// The solution view: what the panel shows while it waits for its key, and
// that afterwards the screen is exactly as it was. The key source records
// the screen each time the view waits, so the view is read while it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flow/solution_phase.h"

#include "art/clue_labels.h"
#include "art/grid_drawing.h"
#include "art/side_panel.h"
#include "platform/font.h"
#include "puzzle/grid_layout.h"
#include "puzzle/solution.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::gridRow;
using testing::shownColour;
using testing::shownText;
using Pixels = std::vector<std::uint8_t>;

Pixels pixelsOf(const Surface& surface) { return {surface.frame().pixels().begin(), surface.frame().pixels().end()}; }

// Hands over one press each time the program waits, after taking a copy of
// the screen as it stands then.
class WatchingKeys : public KeySource {
 public:
  explicit WatchingKeys(const Surface& surface) : surface_(surface) {}
  void deliverPending(Keyboard&) override {}
  void deliverAtLeastOne(Keyboard& keyboard) override {
    if (presses.empty()) throw RunStopped{};
    seen.push_back(pixelsOf(surface_));
    keyboard.press(presses.front());
    presses.pop_front();
  }

  std::deque<KeyPress> presses;
  std::vector<Pixels> seen;  // the screen at each wait

 private:
  const Surface& surface_;
};

// A screen saved while the view stood, read like the surface.
struct Shot {
  const Pixels& pixels;
  int at(int x, int y) const { return pixels[y * kScreenWidth + x]; }
};

// The letter of a text cell and its colour, read from the cell's top 14 pixel
// rows, where the font's capitals lie: the ruling may run along the cell's
// foot and a grey block reach two rows into it. nullopt for no letter.
std::optional<std::pair<char, int>> letterIn(const Shot& shot, int row, int column) {
  const int x0 = 8 * (column - 1), y0 = 16 * (row - 1);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const Glyph& glyph = kVgaFont[static_cast<unsigned char>(letter)];
    int colour = -1;
    bool same = true;
    for (int y = 0; y < 14 && same; ++y)
      for (int x = 0; x < 8 && same; ++x) {
        const int p = shot.at(x0 + x, y0 + y);
        if ((glyph[y] >> (7 - x)) & 1) {
          same = p != 0 && (colour == -1 || p == colour);
          colour = p;
        } else {
          same = p == 0;
        }
      }
    if (same) return std::pair{letter, colour};
  }
  return std::nullopt;
}

bool insidePanel(int x, int y) { return x >= 352 && x <= 630 && y >= 72 && y <= 347; }

class SolutionViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawGrid(console.surface(), builtInPuzzle());
    drawClueLabels(console.screen, builtInPuzzle(), puzzle14::kLook);
    drawSidePanel(console.screen, builtInPuzzle(), puzzle14::kLook, false);
    console.keyboard.connect(&keys);
    // As the down clue line leaves it after a move.
    console.surface().setForegroundColour(15);
    playScreen = pixelsOf(console.surface());
  }

  // Opens the view once, answered by the press; returns the screen it showed.
  const Pixels& open(const KeyPress& press = {Key::letter, 'x'}) {
    keys.presses.push_back(press);
    showSolution(console, builtInPuzzle(), puzzle14::kLook, false);
    return keys.seen.back();
  }

  Console console;
  WatchingKeys keys{console.surface()};
  Pixels playScreen;
};

TEST_F(SolutionViewTest, TheRowsShowEveryLetterOfTheSolutionInTheColourLeftByTheLastText) {
  const Shot shot{open()};
  for (int r = 0; r < puzzle14::kGridSize; ++r)
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      if (isBlack(r, c)) continue;
      const auto shown = letterIn(shot, r + 6, 53 + 2 * c);
      ASSERT_TRUE(shown.has_value()) << "square (" << r << "," << c << ")";
      EXPECT_EQ(shown->first, solutionLetter(cellAt(r, c))) << "square (" << r << "," << c << ")";
      EXPECT_EQ(shown->second, 15) << "square (" << r << "," << c << ")";
    }
}

TEST_F(SolutionViewTest, OpenedTwiceWithoutAMoveItShowsTheRowsInYellowTheSecondTime) {
  open();
  EXPECT_EQ(console.surface().foregroundColour(), 14);
  const Shot second{open()};
  EXPECT_EQ(letterIn(second, 6, 53 + 2 * 2), (std::pair{'M', 14}));
  EXPECT_EQ(letterIn(second, 18, 53 + 2 * 10), (std::pair{'C', 14}));
}

TEST_F(SolutionViewTest, GreyCoversEveryFullBlockOfTheRows) {
  const Shot shot{open()};
  const std::array<std::string, 13> rows = puzzle14::solutionRows();
  int blocks = 0;
  for (int k = 0; k < 13; ++k)
    for (int p = 1; p <= 27; ++p) {
      if (static_cast<unsigned char>(rows[k][p - 1]) != 219) continue;
      ++blocks;
      const int x0 = 8 * (51 + p - 1), y0 = 16 * (k + 6 - 1);
      for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 8; ++x) {
          // Grey, or red where the ruling runs along the cell's foot.
          const int p2 = shot.at(x, y);
          ASSERT_TRUE(p2 == 7 || (p2 == 4 && y == y0 + 15))
              << "text row " << k + 6 << ", position " << p << ": " << p2 << " at (" << x << "," << y << ")";
        }
    }
  EXPECT_EQ(blocks, 44 + 4);  // the black squares and the corner joins
}

TEST_F(SolutionViewTest, TheRedRulingRunsBetweenTheLetters) {
  const Shot shot{open()};
  std::set<int> ruledRows;
  const int gridYs[] = {41, 59, 78, 96, 114, 132, 150, 169, 187, 205, 224, 242};
  for (int j = 0; j < 12; ++j) {
    EXPECT_EQ(gridRow(gridYs[j]), 16 * (6 + j) - 1) << "not the foot of text row " << 6 + j;
    ruledRows.insert(16 * (6 + j) - 1);
  }

  for (int r = 0; r < puzzle14::kGridSize; ++r)
    for (int k = 0; k < 12; ++k) {
      const int x = 427 + 16 * k;
      EXPECT_EQ(x / 8 + 1, 54 + 2 * k);
      if (!isBlack(r, k) && !isBlack(r, k + 1)) {
        EXPECT_EQ(shot.at(x, 16 * (r + 5) + 8), 4) << "vertical " << k << " in row " << r;
      }
    }
  for (int j = 0; j < 12; ++j)
    for (int c = 0; c < puzzle14::kGridSize; ++c)
      if (!isBlack(j, c) && !isBlack(j + 1, c)) {
        EXPECT_EQ(shot.at(420 + 16 * c, 16 * (6 + j) - 1), 4) << "horizontal " << j << " in column " << c;
      }

  // Red crosses a letter's columns only on a ruled row.
  for (int y = 80; y <= 287; ++y)
    for (int c = 0; c < puzzle14::kGridSize; ++c)
      for (int x = 416 + 16 * c; x <= 423 + 16 * c; ++x)
        if (shot.at(x, y) == 4) {
          ASSERT_EQ(ruledRows.count(y), 1u) << "red at (" << x << "," << y << ")";
        }

  // The triple top edge, the double sides and bottom.
  for (int y : {77, 78, 79, 288, 289}) EXPECT_EQ(shot.at(470, y), 4) << "row " << y;
  for (int x : {410, 411, 620, 621}) EXPECT_EQ(shot.at(x, 200), 4) << "column " << x;
}

TEST_F(SolutionViewTest, ThePromptWaitsBelowAndNothingOutsideThePanelChanges) {
  const Shot shot{open()};
  Surface view(console.errors);
  view.frame().assign(shot.pixels);
  EXPECT_EQ(shownText(view, 20, 56, 19), " Press Any Key.... ");
  EXPECT_EQ(shownColour(view, 20, 56, 19), 4);

  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (!insidePanel(x, y)) {
        ASSERT_EQ(shot.at(x, y), playScreen[y * kScreenWidth + x]) << "(" << x << "," << y << ")";
      }
}

TEST_F(SolutionViewTest, AfterTheKeyTheScreenIsThePlayScreenAgain) {
  open();
  EXPECT_EQ(pixelsOf(console.surface()), playScreen);
  EXPECT_EQ(console.surface().foregroundColour(), 14);
  EXPECT_EQ(console.errors.raisedCount(), 0);
}

// An arrow or function key is taken whole: its scan code must not be left
// behind to close the next view the moment it opens.
TEST_F(SolutionViewTest, AnArrowEndsTheViewAndTheNextViewWaitsForItsOwnKey) {
  open({Key::up});
  EXPECT_EQ(keys.seen.size(), 1u);
  EXPECT_EQ(console.keyboard.pending(), 0u);
  EXPECT_TRUE(console.keyboard.pollKey().empty()) << "a stray byte of the arrow";

  const Pixels& second = open({Key::f1});
  EXPECT_EQ(keys.seen.size(), 2u) << "the second view did not wait";
  Surface view(console.errors);
  view.frame().assign(second);
  EXPECT_EQ(shownText(view, 20, 56, 19), " Press Any Key.... ");
  EXPECT_EQ(pixelsOf(console.surface()), playScreen);
}

TEST_F(SolutionViewTest, OneViewTakesOneKeyAndLeavesTheNextForPlay) {
  console.keyboard.press({Key::right});
  console.keyboard.press({Key::letter, 'k'});
  showSolution(console, builtInPuzzle(), puzzle14::kLook, false);
  EXPECT_TRUE(keys.seen.empty()) << "waited although a key was pending";
  ASSERT_EQ(console.keyboard.pending(), 1u);
  EXPECT_EQ(console.keyboard.pollKey(), KeyCode::character('k'));
}

}  // namespace
}  // namespace vanto
