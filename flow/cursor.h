// The cursor in play: placed on its square (with its clue lines when they
// follow it) and moved by the arrow keys, its mark drawn on the new square.
#pragma once

#include "flow/program.h"

namespace vanto {

// Sets the anchor of cursorCell and, while the clues follow the cursor, looks
// up its clues and shows both clue lines. It does not draw the mark.
void placeCursor(Program& program);

// Each goes to the next white square its way, places the cursor there and
// draws the mark. The caller erases the old mark first, while the anchor is
// still the old square's.
void moveRight(Program& program);
void moveLeft(Program& program);
void moveDown(Program& program);
void moveUp(Program& program);

}  // namespace vanto
