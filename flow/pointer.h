// Pointing at the screen: a click or a tap on a white square of the grid
// moves the cursor there, leaving the screen as the arrow keys that reach it
// would. Hosts queue the press with Keyboard::pressPointer, in frame pixels.
#pragma once

#include "flow/program.h"
#include "platform/keyboard.h"

namespace vanto {

// The white square whose lines or frame enclose a frame pixel of the play
// screen; 0 on a black square, on the frame or outside the grid.
CellIndex cellAtPixel(const Puzzle& puzzle, PointerPress where);

// In play: puts the cursor on the pressed square (its mark and both clue
// lines) unless the press is on no white square or on the cursor's own.
void pointAt(Program& program, PointerPress where);

}  // namespace vanto
