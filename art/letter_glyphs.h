// The vector lettering of the grid: one drawing string per capital letter,
// drawn from a square's letter origin.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "art/small_letters.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "puzzle/game_state.h"

namespace vanto {

using LetterGlyphs = std::array<std::string, 27>;  // slot 0 empty, 1..26 = A..Z

void fillLetterGlyphs(LetterGlyphs& glyphs);
// Draws the glyph of the entry's first character at the pen position in the
// colour, at a drawing-string scale (4: one pixel a unit, as the grid leaves
// the pen; any other is set for the glyph and put back after it). An empty
// entry draws nothing.
void drawLetterGlyph(Surface& surface, const LetterGlyphs& glyphs, CellEntry entry, Colour colour, int scale = 4);
// Several characters side by side in a pixel face, between x `left` and
// `right` on the baseline `y` (grid coordinates): in one row, or in two where
// one row is too narrow and two reach no higher than `top`, or as many as fit
// and a plus. Centred, or against the right end. Each letter's origin is
// plotted in the background colour first, which places the pen.
struct FittedLetters {
  int left = 0, right = 0, y = 0;
  int top = 0;
  bool rightAligned = false;
  Colour colour = Colour::blue;
  Colour background = Colour::lightGrey;
  PixelFace face = PixelFace::small;
};
void drawFittedLetters(Surface& surface, std::string_view letters, const FittedLetters& fit);

// The same for one answer character: a capital's glyph, or a digit's or
// sign's of the text font (at scale 4 only).
void drawLetterGlyph(Surface& surface, const LetterGlyphs& glyphs, char letter, Colour colour, int scale);

}  // namespace vanto
