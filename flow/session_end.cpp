#include "flow/session_end.h"

#include "flow/keyboard_locks.h"
#include "flow/save_file.h"

namespace vanto {

RunStage runStage(const Program& program) {
  const Console& console = program.console;
  if (console.screen.surface.displayMode() == DisplayMode::text) return RunStage::closingNotice;
  if (program.playing) return RunStage::play;
  // The tables are filled as the title goes; after that, until play, the only
  // key the run waits for is the Continue/Renew answer.
  return program.letterGlyphs[1].empty() ? RunStage::title : RunStage::continuePrompt;
}

SessionEnd endWithSession(Program& program) {
  SessionEnd end;
  const RunStage stage = runStage(program);
  if (stage == RunStage::play) {
    SaveStore* store = program.console.saves;
    const IoResult written =
        store ? store->store(formatSaveFile(program.state)) : IoResult{kPathAccessError, "no saved game is kept"};
    end.saveTried = true;
    end.saved = written.ok();
    end.where = store ? store->where() : "";
    end.reason = written.reason;
  }
  // The closing notice comes after the locks were put back; before that,
  // putting back what was never taken changes nothing.
  if (stage != RunStage::closingNotice) restoreKeyboardLocks(program.state, program.console.keyboard);
  return end;
}

}  // namespace vanto
