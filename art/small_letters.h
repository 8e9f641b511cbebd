// The grid's pixel faces, for squares too small for the large glyphs: the
// small capitals, five pixels wide and seven tall, and the tiny ones, five by
// five, of the smallest squares, where a letter shares the square's height
// with a clue number. Each face has every answer character: capitals, digits
// and signs. Also the text font's signs at full size, for the large squares.
#pragma once

#include <string>

#include "platform/palette.h"
#include "platform/surface.h"
#include "puzzle/cell_entry.h"

namespace vanto {

enum class PixelFace { small, tiny };

inline constexpr int kSmallLetterAdvance = 7;  // pixels from one origin to the next
inline constexpr int kSmallLetterHeight = 7;
inline constexpr int kTinyLetterAdvance = 6;
inline constexpr int kTinyLetterHeight = 5;
int faceHeight(PixelFace face);
int faceAdvance(PixelFace face);

// The drawing string of an answer character, from its origin and back to it;
// empty for anything else.
std::string smallLetterStrokes(char letter, PixelFace face = PixelFace::small);
// Draws an answer character at the pen position, which it leaves where it was.
void drawSmallLetter(Surface& surface, char letter, Colour colour, PixelFace face = PixelFace::small);

// A digit or sign of the text font at its own size, standing on the origin's
// row as the large glyphs do (one row of it may reach below), from the origin
// and back to it; empty for a character that is no answer character.
std::string fontSignStrokes(char sign);

}  // namespace vanto
