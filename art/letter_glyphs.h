// The vector lettering of the grid: one drawing string per capital letter,
// drawn from a square's letter origin.
#pragma once

#include <array>
#include <string>

#include "platform/palette.h"
#include "platform/surface.h"
#include "puzzle/game_state.h"

namespace vanto {

using LetterGlyphs = std::array<std::string, 27>;  // slot 0 empty, 1..26 = A..Z

void fillLetterGlyphs(LetterGlyphs& glyphs);
// Draws the entry's glyph at the pen position in the colour; an empty entry
// draws nothing.
void drawLetterGlyph(Surface& surface, const LetterGlyphs& glyphs, CellEntry entry, Colour colour);

}  // namespace vanto
