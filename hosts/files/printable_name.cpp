#include "hosts/files/printable_name.h"

namespace vanto {

namespace {

constexpr std::string_view kCutMark = "...";
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string hexEscape(std::string_view prefix, unsigned value, int digits) {
  std::string escape(prefix);
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) escape += kHexDigits[(value >> shift) & 0xfU];
  return escape;
}

// The length of the UTF-8 sequence at the start of text that encodes one
// character (no overlong form, no surrogate, at most U+10FFFF); 0 if none.
std::size_t utf8Length(std::string_view text, unsigned& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  unsigned least = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, least = 0x80, codePoint = lead & 0x1fU;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, least = 0x800, codePoint = lead & 0x0fU;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, least = 0x10000, codePoint = lead & 0x07U;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0U) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3fU);
  }
  if (codePoint < least || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
  return length;
}

// How one character (or one stray byte) at the start of text is shown, and
// how many bytes of text it takes.
std::string shownCharacter(std::string_view text, std::size_t& taken) {
  const auto lead = static_cast<unsigned char>(text[0]);
  taken = 1;
  switch (lead) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  if (lead < 0x20 || lead == 0x7f) return hexEscape("\\x", lead, 2);
  if (lead < 0x80) return std::string(1, static_cast<char>(lead));
  unsigned codePoint = 0;
  const std::size_t length = utf8Length(text, codePoint);
  if (length == 0) return hexEscape("\\x", lead, 2);
  taken = length;
  if (codePoint <= 0x9f) return hexEscape("\\u", codePoint, 4);  // the C1 controls
  return std::string(text.substr(0, length));
}

}  // namespace

std::string printableName(std::string_view name, std::size_t most) {
  std::string shown;
  std::size_t characters = 0;
  while (!name.empty()) {
    if (characters == most) return shown + std::string(kCutMark);
    std::size_t taken = 0;
    shown += shownCharacter(name, taken);
    name.remove_prefix(taken);
    ++characters;
  }
  return shown;
}

std::string openRefusal(const std::string& path, const std::string& reason) {
  return "vanto14: cannot open " + printableName(path) + ": " + reason;
}

}  // namespace vanto
