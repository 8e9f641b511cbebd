// The across and down clue lines inside the clue boxes below the grid: the
// clue of the cursor square in each direction, with its number.
#pragma once

#include "flow/program.h"

namespace vanto {

// Each prints its line from the game's clue index and number, padded to the
// line's full width, and leaves its colour as the text colour.
void showAcrossClue(Program& program);
void showDownClue(Program& program);

// Both clue numbers looked up and both lines shown, across first. A line that
// already shows the same clue is not printed again; the text cursor and
// colour are left where printing it would leave them.
void refreshClueLines(Program& program);

}  // namespace vanto
