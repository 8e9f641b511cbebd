// The program's one upper-casing, for keys typed and for the names in drawing
// strings: only the letters "a".."z" change.
#pragma once

#include <string>

namespace vanto {

// "a".."z" become "A".."Z"; every other byte, the letters above 127 of code
// page 437 included, stays as it is.
constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperCase(std::string text) {
  for (char& c : text) c = upperCase(c);
  return text;
}

}  // namespace vanto
