// The solution view: the solved grid printed as text in the side panel, ruled
// into squares in red, with the black squares' blocks covered in grey, and
// its prompt below.
#pragma once

#include "platform/screen.h"

namespace vanto {

// Draws over the panel only, so play goes on where it was once the banner is
// put back (drawSidePanel). The rows take whatever foreground colour the last
// text left; the prompt leaves it red.
void drawSolutionView(Screen& screen);

}  // namespace vanto
