// The header bar of the play screen: the small logo over a blue bar on white,
// and the puzzle's two header lines.
#include "art/header_bar.h"

#include <string_view>

#include "art/logo.h"
#include "platform/palette.h"

namespace vanto {

namespace {

// In the header's window (0,0)-(639,479) over 56 pixel rows: across one unit
// is a pixel, down a unit is 55/479 of one.
constexpr LogoPlacement kHeaderLogo = {
    .firstX = 20,
    .firstY = 460,
    .firstScale = 8,
    .otherScale = 6,
    .otherX = {80, 128, 176, 212},
    .otherY = 360,
    .background = Colour::white,
};

constexpr std::string_view kHeaderTitle = "  The  QUILLORAN Crossword Puzzle  ";
constexpr std::string_view kHeaderIssue = "    Puzzle #14     May 15, 1995    ";
static_assert(kHeaderTitle.size() == 35 && kHeaderIssue.size() == 35, "the header lines fill columns 45 to 79");

}  // namespace

void drawHeaderBar(Screen& screen) {
  Surface& surface = screen.surface;
  surface.setViewport(0, 0, 639, 55, Colour::white);
  surface.setWindow(0, 0, 639, 479);
  drawLogoWord(surface, kHeaderLogo);

  surface.drawBox(PointSpec::at(80, 380), PointSpec::at(248, 472), Colour::blue);
  surface.floodFill(PointSpec::at(98, 400), Colour::blue, Colour::blue);
  surface.resetWindow();
  surface.drawLine(PointSpec::at(0, 55), PointSpec::at(120, 55), Colour::white);

  screen.text.setTextColour(number(Colour::green));
  screen.text.locate(2, 45);
  screen.text.printText(kHeaderTitle);
  screen.text.locate(3, 45);
  screen.text.printText(kHeaderIssue);
  screen.text.setTextColour(number(Colour::black));
}

}  // namespace vanto
