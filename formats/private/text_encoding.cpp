// The 32 characters Windows-1252 puts in 0x80..0x9F are a table; the other
// bytes are the same code points as in ISO-8859-1.
#include "formats/private/text_encoding.h"

#include <array>

#include "platform/code_page_437.h"

namespace vanto {

namespace {

constexpr char32_t kUndefined = 0xFFFD;

// 0x80..0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,      // 80
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,  // 88
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,      // 90
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,      // 98
};

// The next code point of UTF-8 text at i (moved past it), or none when the
// bytes there are not well-formed UTF-8.
std::optional<char32_t> nextCode(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  i += length;
  return code;
}

}  // namespace

std::string utf8FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
  }
  return out;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> code = nextCode(text, i);
    if (!code) return std::nullopt;
    if (*code < 0x80 || (*code >= 0xA0 && *code < 0x100)) {
      out += static_cast<char>(*code);
      continue;
    }
    bool found = false;
    for (std::size_t k = 0; k < kHighControls.size() && !found; ++k) {
      if (kHighControls[k] == *code && *code != kUndefined) {
        out += static_cast<char>(0x80 + k);
        found = true;
      }
    }
    if (!found) return std::nullopt;
  }
  return out;
}

bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!nextCode(text, i)) return false;
  }
  return true;
}

std::string utf8FromUnknown(std::string_view bytes) {
  return isUtf8(bytes) ? std::string(bytes) : utf8FromWindows1252(bytes);
}

}  // namespace vanto
