// Reading the screen back in tests: grid coordinates to pixel rows, and the
// characters printed into the text cells of the graphics mode.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/font.h"
#include "platform/surface.h"

namespace vanto::testing {

// Pixel row of grid y under the window (0,0)-(639,479) over the viewport
// (0,59)-(639,479); grid x is the pixel column.
inline int gridRow(int y) { return 59 + roundHalfEven(static_cast<float>(y) * (420.0 / 479.0)); }

struct ShownCharacter {
  std::uint8_t code = 0;
  int colour = 0;  // the glyph's colour; 0 for a blank cell
};

// The character a cell (1-based row and column) shows, if its 128 pixels are
// exactly one glyph of the font in one colour on black.
inline std::optional<ShownCharacter> shownCharacter(const Surface& surface, int row, int column) {
  const int x0 = 8 * (column - 1);
  const int y0 = 16 * (row - 1);
  int colour = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      if (int p = surface.pixel(x0 + x, y0 + y); p != 0) {
        if (colour != 0 && p != colour) return std::nullopt;
        colour = p;
      }
  for (int code = 0; code < 256; ++code) {
    const Glyph& glyph = kVgaFont[code];
    bool same = true;
    for (int y = 0; y < 16 && same; ++y)
      for (int x = 0; x < 8 && same; ++x) {
        const bool on = (glyph[y] >> (7 - x)) & 1;
        same = (surface.pixel(x0 + x, y0 + y) != 0) == on;
      }
    if (same) return ShownCharacter{static_cast<std::uint8_t>(code), colour};
  }
  return std::nullopt;
}

// Whether the cells from (row, column) show exactly this text in this colour
// on black; quicker than reading the cells back.
inline bool showsText(const Surface& surface, int row, int column, std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = kVgaFont[static_cast<std::uint8_t>(text[i])];
    const int x0 = 8 * (column - 1 + static_cast<int>(i));
    const int y0 = 16 * (row - 1);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool on = (glyph[y] >> (7 - x)) & 1;
        if (surface.pixel(x0 + x, y0 + y) != (on ? colour : 0)) return false;
      }
  }
  return true;
}

// The text of `length` cells from (row, column); a cell that shows no glyph
// reads as '\x7f'. A blank reads as ' ' (code 0 and 255 look the same, and
// both read as their lowest code, which is tested for where it matters).
inline std::string shownText(const Surface& surface, int row, int column, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    const auto shown = shownCharacter(surface, row, column + i);
    if (!shown) {
      text += '\x7f';
    } else if (shown->code == 0 || shown->code == 255) {
      text += ' ';
    } else {
      text += static_cast<char>(shown->code);
    }
  }
  return text;
}

// The single colour of the glyph pixels in a run of cells; 0 if they are all
// blank, -1 if they mix colours or do not show glyphs.
inline int shownColour(const Surface& surface, int row, int column, int length) {
  int colour = 0;
  for (int i = 0; i < length; ++i) {
    const auto shown = shownCharacter(surface, row, column + i);
    if (!shown) return -1;
    if (shown->colour == 0) continue;
    if (colour != 0 && shown->colour != colour) return -1;
    colour = shown->colour;
  }
  return colour;
}

}  // namespace vanto::testing
