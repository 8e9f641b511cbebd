// The page's buttons for the solver's tools, read from the program's one
// table of tools (flow/tool_keys), and whether the page plays by touch (its
// on-screen keys), which starts a game with the solver keys on.
#pragma once

#include <string>

namespace vanto {

// The table as JSON for the page's script: [{"row": 0, "key": "F1", "tool":
// "Help", "help": "This list of keys", "solverKeys": false}, ...], one entry
// for each tool's first row (its button), Tab and Shift+Tab included.
std::string toolButtonsJson();

}  // namespace vanto
