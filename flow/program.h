// The program sequence: the phases of a run in their fixed order, from the
// title screen to the closing notice.
#pragma once

#include "platform/console.h"
#include "puzzle/game_state.h"

namespace vanto {

// Runs the whole program on the console and returns its exit code. A host may
// end it early by throwing RunStopped from its key source or timer.
int runProgram(Console& console, GameState& state);

// Composes the whole play screen and sets the initial cursor fields.
void buildMainScreen(Console& console, GameState& state);

}  // namespace vanto
