// The publisher's mark. The tile is one string so that the whole of it turns
// about the plotted corner; the name follows at one pixel a unit, still turned.
#include "art/publisher_mark.h"

#include "platform/drawstring.h"

namespace vanto {

// A G over the top left and a P below to the right, linked like two rings:
// the P's top bar passes in front of the G's right side, the G's bottom bar in
// front of the P's stem. Each outline breaks where the other letter passes in
// front, so the letters close only together and are filled white after both
// are drawn: the G in two pieces, the P in one.
const std::string_view kMarkMonogram =
    "c4 br4"
    // G: outside and inside in one contour, broken where the P's top bar crosses
    " r10 f4 d3 l4 u1 h2 l6 g2 d16 f2 r6 e2 u1 bu4 u3 l4 u4 r8 d7 bd4 d3 g4 l10 h4 u20 e4"
    // P: outside broken where the G's bottom bar crosses the stem, then the bowl
    " bd17 br4 r12 f4 d8 g4 l8 d7 l4 u12 bu4 u7"
    " bf4 r7 f1 d6 g1 l7 u1 bu4 u3"
    // the G's left side, the G's spur, the P's bowl
    " bl10 bu11 p15,4 br10 bd2 p15,4 br10 bd13 p15,4"
    // on to the tile's lower-left corner
    " bl36 bd28";

// Letters 12 units tall; the gaps are wider between straight stems than after
// the open side of an L, so that the word looks evenly spaced.
// clang-format off
const std::array<MarkLetter, kMarkNameLength> kMarkNameLetters = {{
  {'G', "br5 bd2 u1 h1 l3 g1 d10 f1 r3 e1 u4 l2 bu7 br4"},
  {'L', "d12 r4 bu12 br2"},
  {'E', "nr5 d6 nr4 d6 r5 bu12 br2"},
  {'N', "bd12 u12 f1 d1 f1 d1 f1 d1 f1 d1 f1 d1 d2 u12 br3"},
  {'H', "d12 bu6 r5 bu6 d12 bu12 br3"},
  {'O', "br1 r3 f1 d10 g1 l3 h1 u10 e1 br6"},
  {'L', "d12 r4 bu12 br2"},
  {'L', "d12 r4 bu12 br2"},
  {'O', "br1 r3 f1 d10 g1 l3 h1 u10 e1 br6"},
  {'W', "d5 f1 d5 f1 e1 u4 e1 f1 d4 f1 e1 u5 e1 u5"},
}};
// clang-format on

std::string markTileString() {
  std::string commands;
  for (std::string_view part : {kMarkStart, kMarkTile, kMarkInnerOutline, kMarkMonogram, kMarkTileEdge}) {
    commands += part;
    commands += ' ';
  }
  return commands;
}

std::string markNameString() {
  std::string commands(kMarkNameStart);
  for (const MarkLetter& letter : kMarkNameLetters) {
    commands += ' ';
    commands += letter.strokes;
  }
  return commands;
}

void drawPublisherMark(Surface& surface) {
  // The tile's first line starts on this point and covers it.
  surface.plot(PointSpec::at(40, 314));
  drawString(surface, markTileString());
  drawString(surface, "s4");
  drawString(surface, markNameString());
}

}  // namespace vanto
