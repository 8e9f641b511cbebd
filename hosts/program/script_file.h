// Reading the text a host is given to run, such as the headless host's key
// script: a file, or standard input for "-". A folder, a file that cannot be
// read and one that is not text are refused with the reason.
#pragma once

#include <string>

#include "platform/errors.h"

namespace vanto {

inline constexpr const char* kStandardInputName = "-";

// The whole text; on failure the reason, such as "Is a directory" or "not a
// text file (byte 0 at offset 12)".
IoResult readScriptText(const std::string& path, std::string& text);

}  // namespace vanto
