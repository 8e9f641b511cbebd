#include "flow/session_end.h"

#include "flow/keyboard_locks.h"
#include "flow/tool_save.h"

namespace vanto {

namespace {

// In play and at the save prompt the game on screen is newer than the file;
// before that the file is all there is, and after it the answer was given.
bool keepsTheGame(RunPhase phase) { return phase == RunPhase::play || phase == RunPhase::savePrompt; }

}  // namespace

SessionEnd endWithSession(Program& program) {
  SessionEnd end;
  if (keepsTheGame(program.phase)) {
    SaveStore* store = program.console.saves;
    const IoResult written =
        store ? store->store(savedGameBytes(program)) : IoResult{kPathAccessError, "no saved game is kept"};
    end.saveTried = true;
    end.saved = written.ok();
    end.where = store ? store->where() : "";
    end.reason = written.reason;
  }
  // The closing notice comes after the locks were put back; before that,
  // putting back what was never taken changes nothing.
  if (program.phase != RunPhase::closingNotice) restoreKeyboardLocks(program.run, program.console.keyboard);
  return end;
}

}  // namespace vanto
