// The help screen (F1): every key, click and tap of the host the program
// runs in, the tools' keys read from their table, in the side panel's
// colours over the grid area. Any key returns to the screen as it was.
#pragma once

#include <string>
#include <vector>

#include "flow/program.h"

namespace vanto {

struct HelpLine {
  std::string key;
  std::string words;
};

// The lines of play's own keys for the host and the puzzle in play (Ins for
// a rebus and PgDn for long clues only where they act), then the host's.
std::vector<HelpLine> playHelpLines(const Program& program);

void showHelp(Program& program);

}  // namespace vanto
