// The green side panel with its banner: yellow words on a black field framed
// by green shading. The solution view draws over the same area and calls this
// to put the banner back.
#include "art/side_panel.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/puzzle_words.h"
#include "platform/code_page_437.h"
#include "platform/palette.h"
#include "platform/text_rows.h"

namespace vanto {

namespace {

constexpr Colour kGreen = Colour::green;
constexpr Colour kYellow = Colour::yellow;

constexpr int kShadingFirstRow = 6;
constexpr int kShadingLastRow = 21;
constexpr int kShadingColumn = 46;
constexpr int kShadingWidth = 32;
constexpr std::uint8_t kDarkShade = 178;  // code page 437

// The spaces print as black cells: the field the words stand on.
constexpr std::size_t kBannerWidth = 29;
constexpr RowEnd kLine = RowEnd::nextLine;
// clang-format off
constexpr std::array<TextRow, 12> kBanner = {{
    { 8, 47, {{{"                             ", kYellow}}}, kLine},
    { 9, 47, {{{"         This  Year          ", kYellow}}}, kLine},
    {10, 47, {{{"                             ", kYellow}}}, kLine},
    {11, 47, {{{"            Make             ", kYellow}}}, kLine},
    {12, 47, {{{"             It              ", kYellow}}}, kLine},
    {13, 47, {{{"                             ", kYellow}}}, kLine},
    {14, 47, {{{"         C A N A D A         ", kYellow}}}, kLine},
    {15, 47, {{{"                             ", kYellow}}}, kLine},
    {16, 47, {{{"            Land             ", kYellow}}}, kLine},
    {17, 47, {{{"             of              ", kYellow}}}, kLine},
    {18, 47, {{{"    O P P O R T U N I T Y    ", kYellow}}}, kLine},
    {19, 47, {{{"                             ", kYellow}}}, kLine},
}};
// clang-format on

constexpr bool bannerLinesFullWidth() {
  for (const TextRow& line : kBanner)
    if (line.pieces[0].text.size() != kBannerWidth) return false;
  return true;
}
static_assert(bannerLinesFullWidth());

constexpr std::string_view kSolvedBanner = "* Solved! *";
// A diagramless puzzle plays with its blocks shown, and the panel's top line says so.
constexpr std::string_view kDiagramlessLine = "Diagramless: blocks shown";

}  // namespace

void drawPanelArea(Surface& surface) { surface.fillBox(PointSpec::at(352, 15), PointSpec::at(630, 328), kGreen); }

void drawSidePanel(Screen& screen, const Puzzle& puzzle, const Look& look, bool solved) {
  drawPanelArea(screen.surface);

  const std::string shading = repeatChar(screen.surface.errors(), kShadingWidth, kDarkShade);
  for (int row = kShadingFirstRow; row <= kShadingLastRow; ++row)
    printRow(screen.text, {row, kShadingColumn, {{{shading, kGreen}}}});
  if (look.banner == BannerArt::fixedBanner) {
    printRows(screen.text, kBanner);
  } else {
    // The puzzle's theme or notes, and the notice of a solved grid.
    const std::string text = puzzle.text().notes.empty() ? puzzle.text().title : puzzle.text().notes;
    std::vector<std::string> banner =
        bannerOf(toCodePage437(text), solved ? std::string(kSolvedBanner) : std::string());
    if (puzzle.diagramless())
      banner.front() = centred(std::string(kDiagramlessLine), static_cast<int>(banner.front().size()));
    for (std::size_t k = 0; k < banner.size(); ++k)
      printRow(screen.text, {kBanner[0].row + static_cast<int>(k), kBanner[0].column, {{{banner[k], kYellow}}}, kLine});
  }

  // Leaves the pen above the panel, and one yellow pixel with it.
  screen.surface.plot(PointSpec::at(500, 10));
}

}  // namespace vanto
