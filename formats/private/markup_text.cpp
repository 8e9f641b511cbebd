// Markup to text. Only what clue writers use is known by name: the XML five,
// no-break space and a handful of typographic entities; numeric references
// cover everything else.
#include "formats/private/markup_text.h"

#include <array>
#include <charconv>

#include "platform/code_page_437.h"

namespace vanto {

namespace {

struct NamedEntity {
  std::string_view name;
  char32_t code;
};

// Names stand without their & and ; and are matched with their case, so "AMP" is not found.
constexpr std::array<NamedEntity, 17> kEntities = {{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
    {"nbsp", 0xA0},
    {"ndash", 0x2013},
    {"mdash", 0x2014},
    {"lsquo", 0x2018},
    {"rsquo", 0x2019},
    {"ldquo", 0x201C},
    {"rdquo", 0x201D},
    {"hellip", 0x2026},
    {"eacute", 0xE9},
    {"deg", 0xB0},
    {"frac12", 0xBD},
    {"times", 0xD7},
}};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::size_t decodeReference(std::string_view after, std::string& out) {
  const std::size_t end = after.find(';');
  // A name is 1 to 10 characters long, so an & whose next ';' is far off in the text stays an &.
  if (end == std::string_view::npos || end == 0 || end > 10) return 0;
  const std::string_view name = after.substr(0, end);
  if (name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // The digits must run right up to the ';': "#12a", a number too big for 32 bits and zero are
    // no reference, and out is left untouched.
    if (digits.empty() || error != std::errc{} || stop != digits.data() + digits.size() || code == 0) return 0;
    // A surrogate or a number past 0x10FFFF still uses up its reference, but gives the replacement
    // character.
    const bool character = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    appendUtf8(out, character ? static_cast<char32_t>(code) : char32_t{0xFFFD});
    return end + 1;
  }
  for (const NamedEntity& entity : kEntities) {
    if (entity.name == name) {
      appendUtf8(out, entity.code);
      return end + 1;
    }
  }
  return 0;
}

std::string collapseSpaces(std::string_view text) {
  std::string out;
  bool pending = false;
  for (const char c : text) {
    if (isSpace(c)) {
      // The space is owed here and written when the next other character comes, so none is left at
      // either end: "  a  b " gives "a b".
      pending = !out.empty();
      continue;
    }
    if (pending) out += ' ';
    pending = false;
    out += c;
  }
  return out;
}

// Goes over the markup once and does not scan decoded characters again, so a less-than sign
// written as a reference stays text and cannot start a tag.
std::string textOfMarkup(std::string_view markup) {
  std::string text;
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char c = markup[i];
    if (c == '<') {
      // A tag starts with a letter, '/' or '!'; anything else is a lone '<'.
      const bool tag =
          i + 1 < markup.size() && (isAsciiLetter(markup[i + 1]) || markup[i + 1] == '/' || markup[i + 1] == '!');
      const std::size_t close = markup.find('>', i);
      if (tag && close != std::string_view::npos) {
        const std::string_view inside = markup.substr(i + 1, close - i - 1);
        // Line breaks and paragraphs give a space so that the words around them stay apart; other
        // tags vanish without one.
        if (inside.starts_with("br") || inside.starts_with("BR") || inside.starts_with("p") ||
            inside.starts_with("/p")) {
          text += ' ';
        }
        i = close;
        continue;
      }
    } else if (c == '&') {
      if (const std::size_t used = decodeReference(markup.substr(i + 1), text); used > 0) {
        // used counts through the ';', so i now rests on it and the loop steps past.
        i += used;
        continue;
      }
    }
    text += c;
  }
  // A no-break space is a space in a clue line.
  std::string spaced;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Matched as a pair, since A0 also ends other characters, such as C3 A0. It has to come before
    // collapseSpaces, which knows single-byte spaces only.
    if (text.compare(i, 2, "\xC2\xA0") == 0) {
      spaced += ' ';
      ++i;
    } else {
      spaced += text[i];
    }
  }
  return collapseSpaces(spaced);
}

}  // namespace vanto
