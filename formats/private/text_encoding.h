// Character sets of crossword files: Windows-1252 (what older binary files
// hold: ISO-8859-1 with curly quotes, dashes and a few more in 0x80..0x9F) and
// UTF-8, which everything in vanto14 carries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vanto {

// Every byte as its Windows-1252 character; the five bytes the code page
// leaves undefined become U+FFFD.
std::string utf8FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of UTF-8 text, or none when a character has no byte
// there (or the text is not UTF-8).
std::optional<std::string> windows1252FromUtf8(std::string_view text);

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view text);

// Valid UTF-8 as it is; anything else read as Windows-1252.
std::string utf8FromUnknown(std::string_view bytes);

}  // namespace vanto
