// The publisher's mark. The tile is one string so that the whole of it turns
// about the plotted corner; the name follows at one pixel a unit, still turned.
#include "art/publisher_mark.h"

#include <algorithm>

#include "platform/drawstring.h"

namespace vanto {

// A G over the top left and a P below to the right, linked like two square
// rings about the point (26,29): the G's bottom right corner lies in the P's
// bowl and the P's top left corner in the G's counter; the P's top bar passes
// in front of the G's right side, the G's bottom bar in front of the P's stem.
// Each outline breaks where the other letter passes in front, and the letters
// are filled white after both are drawn: the G in two pieces (its jaw stands
// apart above the P's top bar), the P in one. The G's top arm ends square, and
// the P's stem stops well above the name.
const std::string_view kMarkMonogram =
    "c4 br4"
    // G: outside and inside in one contour, broken where the P's top bar crosses
    " r12 d4 l10 g2 d12 f2 r6 bu4 u4 l4 u4 r8 d8 bd4 d4 l12 h4 u16 e4"
    // P: outside broken where the G's bottom bar crosses the stem, then the bowl
    " bd16 br4 r12 f4 d8 g4 l8 d6 l4 u14 bu4 u4"
    " bf4 r6 f2 d4 g2 l6 u4 bu4"
    // the G's left side, the G's jaw, the P's bowl
    " bl10 bu8 p15,4 br8 bu2 p15,4 br12 bd14 p15,4";

namespace {

// From the monogram's start (14,9) to the tile's lower-left corner (0,62).
constexpr std::string_view kMonogramToCorner = "bm-14,+53";

constexpr char reverseOf(char direction) {
  switch (direction) {
    case 'u': return 'd';
    case 'd': return 'u';
    case 'l': return 'r';
    case 'r': return 'l';
    case 'e': return 'g';
    case 'g': return 'e';
    case 'f': return 'h';
    case 'h': return 'f';
    default: return '\0';
  }
}

// The strokes' moves undone, last first, as blank moves. Through the turned
// pen every move lands on the nearest 1/256 pixel, and the twin of a move in
// the other direction lands on exactly the opposite step, so the pen comes
// back to the very point and fractions the strokes started from. The strokes
// are space-separated commands; only the eight direction moves move the pen.
std::string blankRetrace(std::string_view strokes) {
  std::string retrace;
  while (!strokes.empty()) {
    const std::size_t end = std::min(strokes.find(' '), strokes.size());
    std::string_view command = strokes.substr(0, end);
    strokes.remove_prefix(std::min(end + 1, strokes.size()));
    if (!command.empty() && command.front() == 'b') command.remove_prefix(1);
    if (command.empty() || reverseOf(command.front()) == '\0') continue;
    retrace.insert(0, " b" + std::string(1, reverseOf(command.front())) + std::string(command.substr(1)));
  }
  return retrace;
}

}  // namespace

std::string markMonogramString() {
  return std::string(kMarkMonogram) + blankRetrace(kMarkMonogram) + " " + std::string(kMonogramToCorner);
}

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
  const std::string monogram = markMonogramString();
  for (std::string_view part : {kMarkStart, kMarkTile, kMarkInnerOutline, std::string_view(monogram), kMarkTileEdge}) {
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
