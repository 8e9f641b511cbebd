// Play: the key loop that moves the cursor, types and erases letters, shows
// the solution and ends on Esc.
#pragma once

#include "flow/program.h"
#include "platform/palette.h"

namespace vanto {

// Polls and acts on keys until Esc, which sets quitRequested. It never waits:
// how idle time is spent is the host's business, inside its key source.
void runKeyLoop(Program& program);

// Repaints the cursor square's letter grey and redraws the mark; the square's
// entry is left as it is.
void eraseSquare(Program& program);

// Stores a letter in the cursor square and draws it in blue.
void typeLetter(Program& program, CellEntry letter);

// The two halves of editing a square, also used when a saved game is shown or
// renewed: repaint the cursor square's letter grey (the mark is not redrawn),
// and draw an entry's letter at its origin, in blue unless a tool marks it
// (an empty entry draws nothing).
void wipeLetter(Program& program);
void drawLetter(Program& program, CellEntry entry, Colour colour = Colour::blue);

}  // namespace vanto
