// The logo letters. They share one design: strokes 6 units thick, corners cut
// at 45 degrees, so that they stay even at every scale the program uses (20,
// 12, 8 and 6 quarter pixels a unit). At scale 6 an odd move loses half a
// pixel, so the outlines move only by even lengths and close exactly there too.
#include "art/logo.h"

#include <string>

#include "platform/drawstring.h"

namespace vanto {

// clang-format off
const std::array<LogoLetter, kLogoLetterCount> kLogoLetters = {{
  //    wide covers  outline                                          counter                            fill
  {'V', 24, false, "bu24 c4 d12 f12 e12 u12 l6 d10 g6 h6 u10 l6"  ""                                 " bf3 p4,4"},
  {'A', 24, true,  "c4 u16 e8 r8 f8 d16 l6 u6 l12 d6 l6"          " bu12 br6 u2 e4 r4 f4 d2 l12"     " bd3 bl3 p4,4"},
  {'N', 24, true,  "c4 u24 r6 f12 u12 r6 d24 l6 u4 h12 d16 l6"    ""                                 " be3 p4,4"},
  {'T', 18, false, "br6 c4 u18 l6 u6 r18 d6 l6 d18 l6"            ""                                 " be3 p4,4"},
  {'O', 24, false, "br8 c4 r8 e8 u8 h8 l8 g8 d8 f8"               " bu6 br2 r4 e4 u4 h4 l4 g4 d4 f4" " bd3 br2 p4,4"},
}};
// clang-format on

void drawLogoLetter(Surface& surface, const LogoLetter& letter) { drawString(surface, letter.strokes); }

void drawLogoWord(Surface& surface, const LogoPlacement& placement) {
  const auto scaleCommand = [](int scale) { return "s" + std::to_string(scale); };

  // A first letter whose outline begins on its start point covers the plotted
  // point anyway; any other start point is plotted in the background.
  const LogoLetter& first = kLogoLetters[0];
  surface.plot(PointSpec::at(placement.firstX, placement.firstY),
               first.coversStartPoint ? ColourArg{} : ColourArg{placement.background});
  drawString(surface, scaleCommand(placement.firstScale));
  drawLogoLetter(surface, first);

  drawString(surface, scaleCommand(placement.otherScale));
  for (int i = 1; i < kLogoLetterCount; ++i) {
    surface.plot(PointSpec::at(placement.otherX[i - 1], placement.otherY), placement.background);
    drawLogoLetter(surface, kLogoLetters[i]);
  }
}

}  // namespace vanto
