// The text mode as coloured lines for a terminal, so that the closing notice
// stays in view in the terminal after the window has gone.
#pragma once

#include <string>

#include "platform/textlayer.h"

namespace vanto {

enum class TerminalColours { ansi16, trueColour };

// The rows down to the last one written, each cell in its colours (ANSI
// escapes) and its character as UTF-8; every line ends with a colour reset.
std::string terminalText(const TextLayer& text, TerminalColours colours);

// True colour where the terminal says it has it (COLORTERM).
TerminalColours terminalColoursFromEnvironment();

}  // namespace vanto
