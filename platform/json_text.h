// Text as JSON strings, for what the program hands the page and its print
// module: quotes, backslashes and control characters escaped, UTF-8 kept as
// it is, and any byte that is no part of a UTF-8 character written as U+FFFD,
// so that every JSON reader takes the text (a puzzle file's words may be in
// any encoding).
#pragma once

#include <string>
#include <string_view>

namespace vanto {

void appendJsonString(std::string& out, std::string_view text);
std::string jsonString(std::string_view text);

}  // namespace vanto
