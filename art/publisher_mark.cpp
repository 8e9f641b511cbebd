// The publisher's mark. The tile is one string so that the whole of it turns
// about the plotted corner; the name follows at one pixel a unit, still turned.
#include "art/publisher_mark.h"

#include "platform/drawstring.h"

namespace vanto {

const std::string_view kMarkMonogram = "c4 r24 d40 l24 u40 bf2 p15,4 bl16 bd51";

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
  {'W', "d10 f2 e2 nu4 f2 e2 u10"},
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
