// The two pieces of the play screen that are plain text: the instructions
// panel at the lower right and the framed clue boxes at the lower left, inside
// which the clue lines are printed.
#pragma once

#include "platform/textlayer.h"
#include "puzzle/clue_book.h"

namespace vanto {

// Prints the instructions panel (rows 23-29 from column 45), then the across
// and down clue boxes (rows 23-25 and 27-29 from column 2); row 26 stays
// untouched. Leaves the text colour at 2.
// A puzzle whose clues need more than one row each, or whose numbers need
// three places, gets wider boxes (rows 23 to 29 when a clue takes two rows);
// a puzzle with rebus squares, or with clues longer than their rows, names
// the keys for them in the panel's blank rows, and one whose answers hold
// digits or signs says they are typed too.
void drawPanels(TextLayer& text, const ClueBook& book);

}  // namespace vanto
