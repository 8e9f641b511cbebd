// The saved game at both ends of play: the error trap installed before the
// file is opened, loading with the Continue/Renew prompt, and the save prompt
// with the writing of the file.
#pragma once

#include "flow/program.h"

namespace vanto {

// From here to the end of the run a failed operation records its number in
// lastError and the run goes on with the next step.
void errorTrap(Program& program);
void loadSavedGame(Program& program);
void offerContinueOrRenew(Program& program);
void offerSave(Program& program);
// Returns true when the game is safely on disk; on failure the player is told
// in the side panel and the old file is kept.
bool writeSavedGame(Program& program);

}  // namespace vanto
