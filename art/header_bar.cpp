// The header bar of the play screen: the small logo over a blue bar on white,
// and the puzzle's two header lines.
#include "art/header_bar.h"

#include <string>
#include <string_view>

#include "art/logo.h"
#include "art/puzzle_words.h"
#include "platform/palette.h"
#include "platform/text_rows.h"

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

}  // namespace

void drawHeaderBar(Screen& screen, const Puzzle& puzzle) {
  Surface& surface = screen.surface;
  surface.setViewport(0, 0, 639, 55, Colour::white);
  surface.setWindow(0, 0, 639, 479);
  drawLogoWord(surface, kHeaderLogo);

  surface.drawBox(PointSpec::at(80, 380), PointSpec::at(248, 472), Colour::blue);
  surface.floodFill(PointSpec::at(98, 400), Colour::blue, Colour::blue);
  surface.resetWindow();
  surface.drawLine(PointSpec::at(0, 55), PointSpec::at(120, 55), Colour::white);

  // The two lines fill columns 45 to 79.
  const PuzzleScreenWords words = screenWordsOf(puzzle);
  printRow(screen.text, {2, 45, {{{words.headerTitle, Colour::green}}}});
  printRow(screen.text, {3, 45, {{{words.headerIssue}}}});
  screen.text.setTextColour(number(Colour::black));
}

}  // namespace vanto
