// The publisher's mark on the title: a green tile turned 8 degrees, with a
// white double outline, a red-and-white monogram, a thick white edge and the
// publisher's name in yellow below the monogram.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace vanto {

// The tile's strings in the order they are drawn, as one string. Units are in
// the tile's own frame: (0,0) its top-left corner, y downwards, 2 pixels a unit.
inline constexpr std::string_view kMarkStart = "ta8s8";
inline constexpr std::string_view kMarkTile = "c15 r50 d62 l50 u62 bf1 r48 d60 l48 u60 bf1 p2,15";
inline constexpr std::string_view kMarkInnerOutline = "bf2 c15 r42 d54 l42 u54 bf1 r40 d52 l40 u52 bf4 br5";
inline constexpr std::string_view kMarkTileEdge = "c15 f2 r50 u62 nh2f2 d62 nh4 l50 h2 bu12br5";

// The monogram: two interlocking capitals, red outlines filled white, inside
// (14,9)-(38,49) of the tile's frame; its strokes start at (14,9).
extern const std::string_view kMarkMonogram;
// The strokes, then on to the tile's lower-left corner (0,62): the pen ends
// exactly, fractions and all, where one move from (14,9) would leave it, so
// however the strokes are drawn the tile edge after them stays the same.
std::string markMonogramString();

// The name, one capital a string at one pixel a unit: each starts at its
// letter's top-left corner and moves on to the next letter's.
struct MarkLetter {
  char letter;
  std::string_view strokes;
};
inline constexpr int kMarkNameLength = 10;
extern const std::array<MarkLetter, kMarkNameLength> kMarkNameLetters;
// Drawn after "s4": from the pen the tile leaves to the first letter's
// top-left corner, in yellow.
inline constexpr std::string_view kMarkNameStart = "c14 bu5 br2";

// The whole mark, from the point (40,314) of the whole-screen viewport.
void drawPublisherMark(Surface& surface);
// The monogram's and the name's strings joined (for drawing and for tests).
std::string markTileString();
std::string markNameString();

}  // namespace vanto
