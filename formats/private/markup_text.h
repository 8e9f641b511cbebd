// Clue and title texts that carry HTML markup (<i>, <b>, <br/>, entities), as
// the plain text vanto14 prints: tags dropped, line breaks and runs of white
// space made one space, character references decoded.
#pragma once

#include <string>
#include <string_view>

namespace vanto {

std::string textOfMarkup(std::string_view markup);

// Decodes one character reference after its '&' ("amp;", "#233;", "#xE9;"),
// appending it to out; returns how many characters it used, 0 when there is
// none (the '&' then stands for itself).
std::size_t decodeReference(std::string_view after, std::string& out);

// Runs of white space made one space, none at either end.
std::string collapseSpaces(std::string_view text);

}  // namespace vanto
