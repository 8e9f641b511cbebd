// The first phase of every run: the title, with its prompt blinking until a
// key is read.
#pragma once

#include "platform/console.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Draws the title, blinks the prompt until a key is read and returns that key
// whole (an arrow or function key as its scan code); leaves the foreground
// colour 15.
KeyCode runTitle(Console& console, const Puzzle& puzzle);

}  // namespace vanto
