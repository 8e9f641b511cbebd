// The standard VGA 8x16 glyphs of code page 437, generated at build time from
// the installed Px_IBM_VGA8 font. Row 0 is the top; bit 7 is the left pixel.
#pragma once

#include <array>
#include <cstdint>

namespace vanto {

// The size of a character cell, in the graphics mode and the text mode alike.
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

using Glyph = std::array<std::uint8_t, kGlyphHeight>;
extern const std::array<Glyph, 256> kVgaFont;

}  // namespace vanto
