// Paints the 80x25 text mode with the same 8x16 font as the graphics mode, so
// a text-mode screen is 640x400 colour numbers like any other frame.
#include "platform/screen.h"

#include "platform/font.h"

namespace vanto {

static_assert(kTextModeHeight == kTextRows * kGlyphHeight);

void renderTextMode(const TextLayer& text, std::uint8_t* out640x400, bool blinkOn) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const TextCell& cell = text.cell(row, column);
      // A blinking character in its off phase shows only its background.
      const bool glyphShown = !cell.blink || blinkOn;
      const Glyph& glyph = kVgaFont[cell.character];
      std::uint8_t* out = out640x400 + (row - 1) * kGlyphHeight * kScreenWidth + (column - 1) * kGlyphWidth;
      for (int y = 0; y < kGlyphHeight; ++y, out += kScreenWidth) {
        const int bits = glyphShown ? glyph[y] : 0;
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = (bits & (0x80 >> x)) ? cell.foreground : cell.background;
      }
    }
  }
}

ShownFrame shownFrame(const Screen& screen, std::vector<std::uint8_t>& textPicture, bool blinkOn) {
  if (screen.surface.displayMode() == DisplayMode::graphics)
    return {screen.surface.frame().pixels().data(), kScreenHeight};
  textPicture.resize(std::size_t{kScreenWidth} * kTextModeHeight);
  renderTextMode(screen.text, textPicture.data(), blinkOn);
  return {textPicture.data(), kTextModeHeight};
}

}  // namespace vanto
