// Code page 437 and Unicode, both ways: typed text arrives as UTF-8 and must
// become the byte the game reads; the closing notice goes to a terminal as
// the characters it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto {

// The character a code page 437 byte shows; 1..31 and 127 are the usual
// pictures, 0 a blank.
char32_t unicodeOfCodePage437(std::uint8_t byte);
// The byte that shows a character, if code page 437 has it (32..255 only:
// control codes are never typed as text).
std::optional<std::uint8_t> codePage437Of(char32_t character);

void appendUtf8(std::string& out, char32_t character);
// The characters of a UTF-8 text; a malformed byte is skipped.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace vanto
