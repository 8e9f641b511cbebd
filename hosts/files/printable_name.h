// Names from outside (file names, command-line arguments, key tokens) as an
// error line shows them: each line stays one line of plain text whatever the
// name holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vanto {

inline constexpr std::size_t kLongestNameShown = 160;
inline constexpr std::size_t kLongestTokenShown = 40;

// The name with each control character written as an escape ("\n", "\t",
// "\x1b", "\u009b" for the C1 controls) and each byte that is not UTF-8 as
// "\xNN"; a name of more than `most` characters is cut after that many, its
// end marked "...".
std::string printableName(std::string_view name, std::size_t most = kLongestNameShown);

// The one line that tells why a file cannot be opened:
// "vanto14: cannot open PATH: REASON".
std::string openRefusal(const std::string& path, const std::string& reason);

}  // namespace vanto
