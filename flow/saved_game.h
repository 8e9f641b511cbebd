// The saved game at both ends of play: the error trap in force from before the
// file is opened, loading with the Continue/Renew prompt, and the save prompt
// with the writing of the file.
#pragma once

#include "flow/program.h"
#include "platform/errors.h"

namespace vanto {

// While the returned guard lives, a failed operation records its number in
// lastError and the run goes on with the next step. The run holds it from just
// before the saved game is opened to its end.
[[nodiscard]] ScopedErrorTrap errorTrap(Program& program);
// Call with the error trap in force: a missing or unreadable file is raised
// as its error number, which the trap records in lastError.
void loadSavedGame(Program& program);
void offerContinueOrRenew(Program& program);
// False when the player said Y and the game could not be saved.
bool offerSave(Program& program);
// Returns true when the game is safely on disk; on failure the player is told
// in the side panel and the old file is kept.
bool writeSavedGame(Program& program);

}  // namespace vanto
