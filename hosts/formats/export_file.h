// --export FILE: writes the built-in puzzle as .ipuz or .puz.
#pragma once

#include <string>

namespace vanto {

// Returns the exit code: 0 written, 1 not writable, 2 unknown file ending.
// Messages go to standard error.
int exportPuzzleFile(const std::string& path);

}  // namespace vanto
