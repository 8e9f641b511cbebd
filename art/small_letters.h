// The grid's small capitals, for squares too small for the large glyphs.
#pragma once

#include <string>

#include "platform/palette.h"
#include "platform/surface.h"

namespace vanto {

inline constexpr int kSmallLetterAdvance = 7;  // pixels from one origin to the next
inline constexpr int kSmallLetterHeight = 7;

// The drawing string of a capital, from its origin and back to it; empty for
// anything else.
std::string smallLetterStrokes(char letter);
// Draws a capital at the pen position, which it leaves where it was.
void drawSmallLetter(Surface& surface, char letter, Colour colour);

}  // namespace vanto
