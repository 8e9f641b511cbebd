// The screen in words, for a screen reader: what a player sees on each
// screen, told from the play state alone, so every host tells the same.
#pragma once

#include <string>

#include "flow/program.h"

namespace vanto {

// The title, the square under the cursor with its across and down words, the
// solution view, each prompt with its answers, or the closing notice.
std::string describeScreen(const Program& program);

// In play: "Row R, column C, LETTER or empty.", then each direction's clue
// with its number, text and the word's letters so far ("blank" for each empty
// square), or that the square has no word that way.
std::string describeCursorSquare(const Program& program);

}  // namespace vanto
