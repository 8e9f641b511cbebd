// The title screen, the header bar of the play screen and the lettering beside
// the grid.
#pragma once

#include "platform/console.h"

namespace vanto {

// Draws the title, blinks the prompt until a key is read, returns that key.
KeyCode showTitleScreen(Console& console);
void drawHeaderBar(Screen& screen);
void drawSideLettering(Surface& surface);

}  // namespace vanto
