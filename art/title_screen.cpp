// The title screen: frames and blue band, the logo over a white box, the
// texts, the flag with its leaf, the publisher's mark, and the prompt.
#include "art/title_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "art/logo.h"
#include "art/publisher_mark.h"
#include "art/puzzle_words.h"
#include "platform/drawstring.h"
#include "platform/letter_case.h"
#include "platform/palette.h"
#include "platform/text_rows.h"
#include "puzzle/credits.h"

namespace vanto {

namespace {

constexpr std::string_view kOuterFrame = "c15 r623 f8 d443 g8 l623 h8 u443 e8";
constexpr std::string_view kInnerFrame = "bd12 br8 r608 f4 d427 g4 l608 h4 u427 e4";
constexpr std::string_view kBeforeBandFill = "br4 c3";

static_assert(kAuthorName.size() + 3 + kPublisherName.size() <= 35,
              "the attribution line must stay inside the white box");

constexpr LogoPlacement kTitleLogo = {
    .firstX = 40,
    .firstY = 168,
    .firstScale = 20,
    .otherScale = 12,
    .otherX = {170, 254, 338, 404},
    .otherY = 120,
    .background = Colour::black,
};

struct LeafPoint {
  double x, y;
};
// The leaf outline in the leaf window (0,0)-(45,31): three lobes a side and a
// stem one unit wide, closed back at the tip.
// clang-format off
constexpr std::array<LeafPoint, 26> kLeafOutline = {{
  {23,     0}, {24.5,   7}, {29,     3}, {26,    13}, {30,     8}, {29,    12},
  {35,     9}, {32,    15}, {35,    15}, {29,    20}, {32,    23}, {23.25, 21},
  {23.25, 31}, {22.25, 31}, {22.25, 21}, {14,    23}, {17,    21}, {10,    15},
  {13,    15}, {10,     9}, {16,    12}, {15,     8}, {20,    13}, {17,     3},
  {21.5,   7}, {23,     0},
}};
// clang-format on

constexpr std::string_view kPrompt = "Press Any Key...";

constexpr RowEnd kLine = RowEnd::nextLine;

// The two lines above the logo.
void printTopLines(TextLayer& text, const PuzzleScreenWords& words) {
  printRows(text,
            std::array<TextRow, 2>{{{3, 5, {{{words.titleCorner}}}, kLine}, {3, 60, {{{words.dateCorner}}}, kLine}}});
}

// The lines inside and below the white box; below it only a puzzle from
// elsewhere has words, its copyright.
void printBoxLines(TextLayer& text, const PuzzleScreenWords& words) {
  // clang-format off
  printRows(text, std::array<TextRow, 5>{{
      {12, words.boxTitle.column,  {{{words.boxTitle.text}}},  kLine},
      {13, words.boxByline.column, {{{words.boxByline.text}}}, kLine},
      {15, 37,                     {},                         kLine},
      {16, words.belowBox.text.empty() ? 29 : words.belowBox.column, {{{words.belowBox.text}}}, kLine},
      {18, 17,                     {},                         kLine},
  }});
  // clang-format on
}

void drawFramesAndBand(Surface& surface) {
  surface.plot(PointSpec::at(8, 0), Colour::black);
  drawString(surface, kOuterFrame);
  drawString(surface, kInnerFrame);
  surface.plot(PointSpec::at(16, 4), Colour::blue);
  drawString(surface, kBeforeBandFill);
  surface.floodFill(PointSpec::by(0, 0), Colour::blue, Colour::white);
}

void drawFlag(Surface& surface) {
  surface.setViewport(16, 301, 624, 443, Colour::white);
  surface.setWindow(0, 0, 71, 36);
  surface.drawBox(PointSpec::at(0, 0), PointSpec::at(71, 36), Colour::red);
  surface.fillBox(PointSpec::at(0, 0), PointSpec::at(23, 36), Colour::red);
  surface.fillBox(PointSpec::at(50, 0), PointSpec::at(71, 36), Colour::red);
  surface.resetWindow();
}

void drawLeaf(Surface& surface) {
  surface.setViewport(216, 309, 441, 435);
  surface.setWindow(0, 0, 45, 31);
  surface.drawLine(PointSpec::at(kLeafOutline[0].x, kLeafOutline[0].y),
                   PointSpec::at(kLeafOutline[1].x, kLeafOutline[1].y), Colour::red);
  for (std::size_t i = 2; i < kLeafOutline.size(); ++i)
    surface.drawLine(std::nullopt, PointSpec::at(kLeafOutline[i].x, kLeafOutline[i].y), Colour::red);
  surface.floodFill(PointSpec::at(23, 18), Colour::red, Colour::red);
  surface.resetWindow();
}

}  // namespace

void drawTitleScreen(Screen& screen, const Puzzle& puzzle) {
  const PuzzleScreenWords words = screenWordsOf(puzzle);
  Surface& surface = screen.surface;
  TextLayer& text = screen.text;

  surface.setViewport(0, 0, 639, 479);
  drawFramesAndBand(surface);

  surface.setViewport(30, 40, 622, 399);
  surface.clearViewport();
  drawLogoWord(surface, kTitleLogo);

  printTopLines(text, words);
  surface.drawBox(PointSpec::at(170, 124), PointSpec::at(476, 168), Colour::white);
  printBoxLines(text, words);

  // The band below: the theme's flag and leaf where the theme asks for them,
  // plain black otherwise; the publisher's mark for the series' puzzles.
  if (words.themeArt) {
    drawFlag(surface);
    drawLeaf(surface);
  }

  surface.setViewport(0, 0, 639, 479);
  if (words.inSeries) drawPublisherMark(surface);
}

void drawTitlePrompt(TextLayer& text, bool shown) {
  printRow(text, {30, 50, {{{kPrompt, shown ? Colour::yellow : Colour::black}}}});
}

}  // namespace vanto
