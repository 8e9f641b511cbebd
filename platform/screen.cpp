// Paints the 80x25 text mode with the same 8x16 font as the graphics mode, so
// a text-mode screen is 640x400 colour numbers like any other frame.
#include "platform/screen.h"

#include "platform/font.h"

namespace vanto {

void renderTextMode(const TextLayer& text, std::uint8_t* out640x400, bool blinkOn) {
  constexpr int kCellWidth = 8;
  constexpr int kCellHeight = 16;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const TextCell& cell = text.cell(row, column);
      // A blinking character in its off phase shows only its background.
      const bool glyphShown = !cell.blink || blinkOn;
      const Glyph& glyph = kVgaFont[cell.character];
      std::uint8_t* out = out640x400 + (row - 1) * kCellHeight * kScreenWidth + (column - 1) * kCellWidth;
      for (int y = 0; y < kCellHeight; ++y, out += kScreenWidth) {
        const int bits = glyphShown ? glyph[y] : 0;
        for (int x = 0; x < kCellWidth; ++x) out[x] = (bits & (0x80 >> x)) ? cell.foreground : cell.background;
      }
    }
  }
}

}  // namespace vanto
