// The across and down clue lines inside the clue boxes below the grid: the
// clue of the cursor square in each direction, with its number.
#pragma once

#include "flow/program.h"

namespace vanto {

// Each prints its line from the game's clue index and number, padded to the
// line's full width, and leaves its colour as the text colour.
void showAcrossClue(Program& program);
void showDownClue(Program& program);

// The whole entry of the cursor square where it is a rebus, whose square
// shows only its first letters, and the letters of a rebus as it is typed,
// in the bottom edge of the clue boxes, against its right end; the plain edge
// where there is none. Printed only when what it shows changes, leaving the
// text cursor and colour as they were.
void showSquareEntry(Program& program);

// Both clue numbers looked up and both lines shown, across first. A line that
// already shows the same clue is not printed again; the text cursor and
// colour are left where printing it would leave them.
void refreshClueLines(Program& program);

}  // namespace vanto
