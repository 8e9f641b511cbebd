// How the program tells why it ends before or instead of its window: one line,
// "vanto14: MESSAGE", on standard error, and for a game started from a
// desktop's menu, whose standard error nobody reads, the same in a message box.
#pragma once

#include <string_view>

namespace vanto {

// Whether the player may be reading standard error: some of standard input,
// output and error is a terminal. A menu starts the program with none.
bool startedFromTerminal();

// Prints the message and, when inABox, shows it in a message box on the
// desktop (the window module's, loaded for it; nothing when there is no
// display or no module).
// Returns exitCode, so that a caller can end with it.
int reportFatalError(int exitCode, std::string_view message, bool inABox);

}  // namespace vanto
