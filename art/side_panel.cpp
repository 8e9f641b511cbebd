// The green side panel with its banner: yellow words on a black field framed
// by green shading. The solution view draws over the same area and calls this
// to put the banner back.
#include "art/side_panel.h"

#include <array>
#include <string_view>

#include "platform/palette.h"
#include "platform/textlayer.h"

namespace vanto {

namespace {

constexpr Colour kGreen = Colour::green;
constexpr Colour kYellow = Colour::yellow;

constexpr int kShadingFirstRow = 6;
constexpr int kShadingLastRow = 21;
constexpr int kShadingColumn = 46;
constexpr int kShadingWidth = 32;
constexpr std::uint8_t kDarkShade = 178;  // code page 437

struct BannerLine {
  int row;
  std::string_view text;
};

constexpr int kBannerColumn = 47;
constexpr std::size_t kBannerWidth = 29;
constexpr std::array<BannerLine, 12> kBanner = {{
    {8, "                             "},
    {9, "         This  Year          "},
    {10, "                             "},
    {11, "            Make             "},
    {12, "             It              "},
    {13, "                             "},
    {14, "         C A N A D A         "},
    {15, "                             "},
    {16, "            Land             "},
    {17, "             of              "},
    {18, "    O P P O R T U N I T Y    "},
    {19, "                             "},
}};

constexpr bool bannerLinesFullWidth() {
  for (const BannerLine& line : kBanner)
    if (line.text.size() != kBannerWidth) return false;
  return true;
}
static_assert(bannerLinesFullWidth());

}  // namespace

void drawPanelArea(Surface& surface) { surface.fillBox(PointSpec::at(352, 15), PointSpec::at(630, 328), kGreen); }

void drawSidePanel(Screen& screen) {
  drawPanelArea(screen.surface);

  TextLayer& text = screen.text;
  text.setTextColour(number(kGreen));
  const std::string shading = repeatChar(screen.surface.errors(), kShadingWidth, kDarkShade);
  for (int row = kShadingFirstRow; row <= kShadingLastRow; ++row) {
    text.locate(row, kShadingColumn);
    text.printText(shading);
  }

  // The spaces print as black cells: the field the words stand on.
  text.setTextColour(number(kYellow));
  for (const BannerLine& line : kBanner) {
    text.locate(line.row, kBannerColumn);
    text.printLine(line.text);
  }

  // Leaves the pen above the panel, and one yellow pixel with it.
  screen.surface.plot(PointSpec::at(500, 10));
}

}  // namespace vanto
