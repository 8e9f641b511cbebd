// The fixed 16-colour palette, written as the 6-bit values of the VGA colour
// registers; each component is widened to 8 bits (value * 255 / 63, rounded).
#include <iterator>

#include "platform/palette.h"

namespace vanto {
namespace {

constexpr std::uint8_t widen(int sixBit) { return static_cast<std::uint8_t>((sixBit * 255 + 31) / 63); }
constexpr Rgb vga(int r, int g, int b) { return {widen(r), widen(g), widen(b)}; }

// clang-format off
constexpr Rgb kVgaColours[] = {
    //    R   G   B        no. name
    vga( 0,  0,  0),  //  0 black
    vga( 0,  0, 42),  //  1 blue
    vga( 0, 42,  0),  //  2 green
    vga( 0, 42, 42),  //  3 cyan
    vga(42,  0,  0),  //  4 red
    vga(42,  0, 42),  //  5 magenta
    vga(42, 21,  0),  //  6 brown
    vga(42, 42, 42),  //  7 light grey
    vga(21, 21, 21),  //  8 dark grey
    vga(21, 21, 63),  //  9 light blue
    vga(21, 63, 21),  // 10 light green
    vga(21, 63, 63),  // 11 light cyan
    vga(63, 21, 21),  // 12 light red
    vga(63, 21, 63),  // 13 light magenta
    vga(63, 63, 21),  // 14 yellow
    vga(63, 63, 63),  // 15 white
};
// clang-format on
static_assert(std::size(kVgaColours) == kColourCount);
static_assert(widen(42) == 170 && widen(21) == 85 && widen(63) == 255);

}  // namespace

const std::array<Rgb, kColourCount> kPalette = std::to_array(kVgaColours);

}  // namespace vanto
