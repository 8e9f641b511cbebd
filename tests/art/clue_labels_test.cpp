// The clue-number labels: the digit glyphs, the composed row strings, where
// every label lands, and how labels and letters share a square.
#include "art/clue_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/digit_glyphs.h"
#include "art/grid_drawing.h"
#include "art/letter_glyphs.h"
#include "platform/console.h"
#include "platform/drawstring.h"
#include "puzzle/grid_layout.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::gridRow;
using Points = std::set<std::pair<int, int>>;  // (x, y) screen pixels

// Where the labels start, as the table of label strings gives them.
constexpr std::array<int, puzzle14::kGridSize> kBaselineY = {25,  48,  72,  96,  120, 144, 168,
                                                             192, 217, 241, 265, 289, 313};
struct LabelStart {
  // The row picks a baseline from kBaselineY, in window units that gridRow turns into a pixel row;
  // x is the pen's starting column and is used as a pixel directly.
  int number, row, x;
};
// clang-format off
constexpr std::array<LabelStart, 50> kLabelStarts = {{
    { 1, 0,  62}, { 2, 0,  86}, { 3, 0, 109}, { 4, 0, 133}, { 5, 0, 181}, { 6, 0, 206}, { 7, 0, 230}, { 8, 0, 253},
    { 9, 1,  38}, {10, 1, 181}, {11, 1, 277},
    {12, 2,  14}, {13, 2, 181}, {14, 2, 301},
    {15, 3,  14}, {16, 3, 109}, {17, 3, 157}, {18, 3, 253},
    {19, 4,  14}, {20, 4, 253},
    {21, 5,  14}, {22, 5,  85}, {23, 5, 133}, {24, 5, 181}, {25, 5, 229},
    {26, 6,  85},
    {27, 7,  14}, {28, 7,  38}, {29, 7,  61}, {30, 7, 133}, {31, 7, 229}, {32, 7, 253}, {33, 7, 277}, {34, 7, 301},
    {35, 8,  14}, {36, 8, 253},
    {37, 9,  14}, {38, 9, 109}, {39, 9, 133}, {40, 9, 181}, {41, 9, 205}, {42, 9, 252},
    {43, 10, 13}, {44, 10, 84}, {45, 10, 180}, {46, 10, 227},
    {47, 11, 36}, {48, 11, 180},
    {49, 12, 60}, {50, 12, 181},
}};
// clang-format on

// The usual crossword numbering: a white square that starts an across or a
// down word gets the next number.
std::map<CellIndex, int> squareNumbers() {
  std::map<CellIndex, int> numbers;
  int next = 0;
  for (int r = 0; r < puzzle14::kGridSize; ++r)
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      if (isBlack(r, c)) continue;
      const bool across = isBlack(r, c - 1) && !isBlack(r, c + 1);
      const bool down = isBlack(r - 1, c) && !isBlack(r + 1, c);
      if (across || down) numbers[cellAt(r, c)] = ++next;
    }
  return numbers;
}

// Squares are 24 units wide from x 11, and the division drops the offset inside the square: 62
// gives 51 / 24 = 2, and 227, exactly on a line, gives 9.
int columnOfLabel(int x) { return (x - 11) / 24; }

// Each test gets a fresh console with the grid area in grey. The helpers read the screen back as
// sets of pixels, so a test can compare what was drawn with what the digits, drawn one by one, add
// up to.
class ClueLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same viewport and window as drawGrid sets, so tests that never draw the grid still place
    // labels on the same pixels.
    surface().setViewport(0, 59, 639, 479, 7);
    surface().setWindow(0, 0, 639, 479);
  }
  Surface& surface() { return console.surface(); }

  // Scans row by row from ymin; the default, 59, is the top of the grid area and leaves out
  // whatever stands above it.
  Points pixelsOf(int colour, int ymin = 59) {
    Points points;
    for (int y = ymin; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (surface().pixel(x, y) == colour) points.insert({x, y});
    return points;
  }

  // The black pixels of one string drawn from a grey point, relative to it,
  // and where it left the pen.
  struct Marks {
    Points offsets;
    Pixel penMove;
  };
  // Wipes the viewport before and after, so earlier drawings do not get into the offsets and the
  // next measurement starts on grey. Only black is collected, so the commands must select colour 0
  // themselves, as the callers do with "c0".
  Marks marksOf(const std::string& commands) {
    surface().fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
    // Plotting in grey moves the pen to a known point without leaving a mark that could be
    // counted.
    surface().plot(PointSpec::at(450, 400), 7);
    const Pixel origin = surface().lastPoint();
    drawString(surface(), commands);
    Marks marks{{}, {surface().lastPoint().x - origin.x, surface().lastPoint().y - origin.y}};
    for (const auto& [x, y] : pixelsOf(0)) marks.offsets.insert({x - origin.x, y - origin.y});
    surface().fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
    return marks;
  }

  // Every label as the table places it, built from the digits drawn alone
  // (which leaves the viewport all grey).
  std::map<int, Points> expectedLabels() {
    // Indexed by the digit's value, with zero first. Because marksOf wipes the viewport, a test
    // has to call expectedLabels before it draws anything it wants to keep.
    std::vector<Marks> digits;
    for (std::string_view glyph : digitGlyphs()) digits.push_back(marksOf("c0" + std::string(glyph)));
    std::map<int, Points> labels;
    for (const LabelStart& start : kLabelStarts) {
      Pixel pen{start.x, gridRow(kBaselineY[start.row])};
      for (char digit : std::to_string(start.number)) {
        const Marks& marks = digits[digit - '0'];
        for (const auto& [dx, dy] : marks.offsets) labels[start.number].insert({pen.x + dx, pen.y + dy});
        // The next digit starts where the last one left the pen: label 10 starts at x 181, its 1
        // advances 4, so its 0 starts at 185.
        pen.x += marks.penMove.x;
      }
    }
    return labels;
  }

  Console console;
};

// These widths are what the blank moves in the row strings rely on. In each case the advance is
// the rightmost column plus two, which leaves one empty column between neighbouring digits.
TEST_F(ClueLabelsTest, EachDigitStaysOnItsBaselineAndAdvancesThePen) {
  struct Case {
    int digit, advance, rightmost;
  };
  const Case cases[] = {{1, 4, 2}, {2, 5, 3}, {3, 5, 3}, {4, 6, 4}, {5, 5, 3},
                        {6, 5, 3}, {7, 5, 3}, {8, 5, 3}, {9, 5, 3}, {0, 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("digit " + std::to_string(c.digit));
    const Marks marks = marksOf("c0" + std::string(digitGlyphs()[c.digit]));
    EXPECT_EQ(marks.penMove, (Pixel{c.advance, 0}));
    ASSERT_FALSE(marks.offsets.empty());
    // The limits start beyond any glyph's reach, so the first pixel replaces them all; the check
    // above makes sure there is one.
    int left = 99, right = -99, top = 99, bottom = -99;
    for (const auto& [dx, dy] : marks.offsets) {
      left = std::min(left, dx), right = std::max(right, dx);
      top = std::min(top, dy), bottom = std::max(bottom, dy);
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, c.rightmost);
    EXPECT_EQ(bottom, 0);
    // Screen rows grow downwards, so -6 is six rows above the baseline.
    EXPECT_GE(top, -6);
  }
}

TEST_F(ClueLabelsTest, RowStringsAreTheDigitsAndBlankMovesInOrder) {
  const DigitGlyphs& d = digitGlyphs();
  auto glyphs = [&](std::initializer_list<int> digits) {
    std::string s;
    for (int digit : digits) s += d[digit];
    return s;
  };
  // The blank moves follow from the label starts. Label 9 starts at 38 and advances 5 to 43, and
  // 138 more is 181, where label 10 starts; its digits advance 4 and 5 to 190, and 87 more is 277,
  // the start of label 11.
  EXPECT_EQ(clueLabelString(1), "c0" + glyphs({9}) + "br138" + glyphs({1, 0}) + "br87" + glyphs({1, 1}));
  EXPECT_EQ(clueLabelString(6), "c0" + glyphs({2, 6}));
  EXPECT_EQ(clueLabelString(10),
            "c0" + glyphs({4, 3}) + "br60" + glyphs({4, 4}) + "br84" + glyphs({4, 5}) + "br36" + glyphs({4, 6}));
  EXPECT_EQ(clueLabelStart(0).x, 62);
  EXPECT_EQ(clueLabelStart(0).y, 25);
  EXPECT_EQ(clueLabelStart(12).x, 60);
  EXPECT_EQ(clueLabelStart(12).y, 313);
}

// Nothing but the digits leaves a mark: the blank moves between labels plot
// nothing, and every label sits exactly at its start.
TEST_F(ClueLabelsTest, TheLabelsAreExactlyTheDigitsAtTheirStarts) {
  const std::map<int, Points> expected = expectedLabels();
  Points all;
  for (const auto& [number, points] : expected) all.insert(points.begin(), points.end());

  drawClueLabels(console.screen, builtInPuzzle(), puzzle14::kLook);
  const Points drawn = pixelsOf(0);
  EXPECT_EQ(drawn, all);
  for (int y = 59; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (surface().pixel(x, y) != 0) {
        ASSERT_EQ(surface().pixel(x, y), 7) << "at (" << x << "," << y << ")";
      }
  EXPECT_EQ(surface().foregroundColour(), 7);
  EXPECT_EQ(surface().drawColour(), 0);
  EXPECT_EQ(console.errors.raisedCount(), 0);

  // Spot checks of the labels the play screen is read by.
  EXPECT_EQ(*expected.at(1).begin(), (std::pair{62, gridRow(25) - 5}));
  EXPECT_EQ(expected.at(50).begin()->first, 181);
  EXPECT_EQ(expected.at(50).rbegin()->first, 181 + 5 + 3);
}

TEST_F(ClueLabelsTest, EachLabelLiesInTheTopLeftCornerOfItsNumberedSquare) {
  const std::map<CellIndex, int> numbers = squareNumbers();
  // Equal sizes, together with the lookup of each label below, mean that no numbered square goes
  // without a label.
  ASSERT_EQ(numbers.size(), kLabelStarts.size());
  EXPECT_EQ(numbers.at(1), 1);
  EXPECT_EQ(numbers.at(14), 10);
  EXPECT_EQ(numbers.at(122), 50);

  const std::map<int, Points> labels = expectedLabels();
  for (const LabelStart& start : kLabelStarts) {
    SCOPED_TRACE("label " + std::to_string(start.number));
    const int column = columnOfLabel(start.x);
    const CellIndex cell = cellAt(start.row, column);
    ASSERT_NE(cell, 0) << "on a black square";
    EXPECT_EQ(numbers.at(cell), start.number);

    const int leftLine = 11 + 24 * column;
    const int topLine = gridRow(start.row == 0 ? 16 : 15 + 24 * start.row);
    const int bottomLine = gridRow(39 + 24 * start.row);
    for (const auto& [x, y] : labels.at(start.number)) {
      // Label 46 alone starts on its square's line.
      EXPECT_GE(x, start.number == 46 ? leftLine : leftLine + 1);
      EXPECT_LT(x, leftLine + 12) << "reaches the letter's half";
      EXPECT_GT(y, topLine);
      EXPECT_LT(y, bottomLine);
    }
  }
}

TEST_F(ClueLabelsTest, OnTheGridOnlyNumberedSquaresChangeAndTheLinesStayWhole) {
  Points labelPixels;
  for (const auto& [number, points] : expectedLabels()) labelPixels.insert(points.begin(), points.end());
  drawGrid(surface(), builtInPuzzle());
  for (int row = 0; row < puzzle14::kGridSize; ++row) {
    const PointSpec start = clueLabelStart(row);
    EXPECT_EQ(surface().pixel(int(start.x), gridRow(int(start.y))), 7) << "start point of row " << row << " on a line";
  }
  const Points blackBefore = pixelsOf(0);
  drawClueLabels(console.screen, builtInPuzzle(), puzzle14::kLook);
  const Points blackAfter = pixelsOf(0);

  Points added;
  std::set_difference(blackAfter.begin(), blackAfter.end(), blackBefore.begin(), blackBefore.end(),
                      std::inserter(added, added.end()));
  Points onLines;
  std::set_difference(labelPixels.begin(), labelPixels.end(), added.begin(), added.end(),
                      std::inserter(onLines, onLines.end()));
  EXPECT_EQ(blackAfter.size(), blackBefore.size() + added.size()) << "a black pixel was lost";
  // Only label 46's "4" touches a line, on x = 227.
  ASSERT_FALSE(onLines.empty());
  for (const auto& [x, y] : onLines) EXPECT_EQ(x, 227);
  for (int y = gridRow(16); y <= gridRow(327); ++y) EXPECT_EQ(surface().pixel(227, y), 0) << "line broken at " << y;

  // A white square without a number, cell 10, has no label pixel.
  const int left = 11 + 24 * columnOf(10), top = gridRow(15 + 24 * rowOf(10));
  for (int y = top + 1; y < gridRow(39 + 24 * rowOf(10)); ++y)
    for (int x = left + 1; x < left + 24; ++x) EXPECT_EQ(surface().pixel(x, y), 7);
}

// The seven squares where a label's last column is the letter origin's
// column: there, and only there, a "G" covers label pixels.
TEST_F(ClueLabelsTest, OnlyAGInSevenSquaresDrawsOverItsLabel) {
  // Label 24 shows the overlap: it starts at 181, its 2 advances 5 and its 4 reaches 4 further, to
  // 190. The letter origin in that column is also 190, the square's line at 179 plus 11.
  const std::set<int> sharedColumn = {24, 28, 34, 35, 40, 43, 44};
  const std::map<CellIndex, int> numbers = squareNumbers();
  const std::map<int, Points> labels = expectedLabels();

  LetterGlyphs glyphs;
  fillLetterGlyphs(glyphs);
  // Each letter is drawn once and its offsets are then shifted to every numbered square, which
  // tries all 26 letters against all 50 labels without drawing a grid for each pair.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    surface().fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
    surface().plot(PointSpec::at(450, 400), 7);
    const Pixel origin = surface().lastPoint();
    drawLetterGlyph(surface(), glyphs, CellEntry::of(letter), Colour::blue);
    Points offsets;
    for (const auto& [x, y] : pixelsOf(1)) offsets.insert({x - origin.x, y - origin.y});

    for (const auto& [cell, number] : numbers) {
      // The letter origin is one unit right of the anchor and two above it. It is turned into
      // pixels first, because the offsets were measured in pixels.
      const Pixel at{anchorX(cell) + 1, gridRow(anchorY(cell) - 2)};
      const Points& label = labels.at(number);
      const bool covers = std::any_of(offsets.begin(), offsets.end(), [&](const auto& o) {
        return label.count({at.x + o.first, at.y + o.second}) != 0;
      });
      // One comparison checks both directions: a G must cover label pixels in the seven squares,
      // and no other pairing may.
      EXPECT_EQ(covers, letter == 'G' && sharedColumn.count(number) != 0)
          << "letter " << letter << " in the square of label " << number;
    }
  }
}

TEST_F(ClueLabelsTest, ErasingALetterKeepsTheLabelExceptWhereAGCoveredIt) {
  drawGrid(surface(), builtInPuzzle());
  drawClueLabels(console.screen, builtInPuzzle(), puzzle14::kLook);
  const Points labelled = pixelsOf(0);
  LetterGlyphs glyphs;
  fillLetterGlyphs(glyphs);

  struct Case {
    CellIndex cell;
    char letter;
    bool losesPixels;
  };
  // Cell 14 holds label 10, whose last column is clear of the letters.
  const CellIndex cellOf24 = cellAt(5, columnOfLabel(181));
  for (const Case& c :
       {Case{14, 'M', false}, Case{14, 'G', false}, Case{cellOf24, 'B', false}, Case{cellOf24, 'G', true}}) {
    SCOPED_TRACE(std::string("letter ") + c.letter + " in cell " + std::to_string(c.cell));
    const PointSpec origin = PointSpec::at(anchorX(c.cell) + 1, anchorY(c.cell) - 2);
    surface().plot(origin, 7);
    drawLetterGlyph(surface(), glyphs, CellEntry::of(c.letter), Colour::blue);
    surface().plot(origin, 7);
    surface().floodFill(origin, 7, 0);
    EXPECT_TRUE(pixelsOf(1).empty());
    const Points after = pixelsOf(0);
    EXPECT_TRUE(std::includes(labelled.begin(), labelled.end(), after.begin(), after.end()));
    EXPECT_EQ(after.size() < labelled.size(), c.losesPixels);
    // Put the lost pixels back for the next case.
    drawClueLabels(console.screen, builtInPuzzle(), puzzle14::kLook);
  }
}

}  // namespace
}  // namespace vanto
