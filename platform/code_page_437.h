// Code page 437 and Unicode, both ways: the font is generated from a Unicode
// font, texts written in the source as box-drawing characters become the bytes
// the text layer prints, typed text arrives as UTF-8, and the closing notice
// goes to a terminal as the characters it shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto {

// The character each byte shows; 0 is NUL, 1..31 and 127 the usual pictures.
extern const std::array<char32_t, 256> kCodePage437Unicode;

// The character a code page 437 byte shows; 1..31 and 127 are the usual
// pictures, 0 a blank.
char32_t unicodeOfCodePage437(std::uint8_t byte);
// The byte that shows a character, if code page 437 has it (32..255 only:
// control codes are never typed as text).
std::optional<std::uint8_t> codePage437Of(char32_t character);

void appendUtf8(std::string& out, char32_t character);
// The characters of a UTF-8 text; a malformed byte is skipped.
std::vector<char32_t> decodeUtf8(std::string_view text);
// A UTF-8 text as code page 437 bytes, one stand-in for each character a
// person sees. A character it lacks is spelt with ones it has (curly quotes
// straight, dashes as hyphens, an ellipsis as three stops, accented letters
// it lacks without their accents); a letter and a combining accent become the
// accented letter where there is one, and the letter alone where not; a flag
// becomes its two letters ("FR"); a control character becomes a blank, a
// character of no width nothing; anything else, an emoji with its skin tone,
// variation selector or joined pictures included, one '?'.
std::string toCodePage437(std::string_view utf8);

}  // namespace vanto
