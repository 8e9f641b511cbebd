// The two pieces of the play screen that are plain text: the instructions
// panel at the lower right and the framed clue boxes at the lower left, inside
// which the clue lines are printed.
#pragma once

#include "platform/textlayer.h"

namespace vanto {

// Prints the instructions panel (rows 23-29 from column 45), then the across
// and down clue boxes (rows 23-25 and 27-29 from column 2); row 26 stays
// untouched. Leaves the text colour at 2.
void drawPanels(TextLayer& text);

}  // namespace vanto
