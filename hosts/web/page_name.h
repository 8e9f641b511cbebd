// A file name as the page shows and keeps it: no folders, no control
// characters, at most 120 bytes. The page's program and its file readers'
// module (web_files.cpp) name a file alike.
#pragma once

#include <string>
#include <string_view>

namespace vanto {

inline std::string plainName(std::string_view name) {
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  std::string plain;
  for (const char c : name.substr(0, 120)) plain += static_cast<unsigned char>(c) < ' ' || c == 0x7f ? ' ' : c;
  return plain.empty() || plain == "." || plain == ".." ? "puzzle" : plain;
}

}  // namespace vanto
