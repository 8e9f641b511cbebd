// The title screen: frames and band, the logo, the puzzle's texts, the flag
// and the publisher's mark, and the prompt below them.
#pragma once

#include "platform/screen.h"
#include "puzzle/puzzle.h"

namespace vanto {

// Leaves the whole-screen viewport with no window.
void drawTitleScreen(Screen& screen, const Puzzle& puzzle);
// The prompt at row 30, column 50: shown in yellow, or hidden in black.
void drawTitlePrompt(TextLayer& text, bool shown);

}  // namespace vanto
