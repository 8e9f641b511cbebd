// The end of a run that the player's session ends (logout, shutdown, a closed
// terminal, Ctrl+C) rather than the player: what the run was doing decides
// whether the game is kept. During play and at the save prompt it is saved
// as Y would save it; on the title, at the Continue/Renew prompt and on the
// closing notice there is nothing new to keep, and the file is left alone.
#pragma once

#include <string>

#include "flow/program.h"

namespace vanto {

struct SessionEnd {
  bool saveTried = false;
  bool saved = false;
  std::string where;   // the store's place, when a save was tried
  std::string reason;  // why the save failed
};

// Ends a run stopped between two keys: saves where its phase calls for it and
// puts back the keyboard locks the run changed. Nothing is drawn or asked.
SessionEnd endWithSession(Program& program);

}  // namespace vanto
