#include "platform/code_page_437.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vanto {

// One row per 16 bytes, 0x00 to 0xF0.
// clang-format off
const std::array<char32_t, 256> kCodePage437Unicode = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,};

// clang-format on
char32_t unicodeOfCodePage437(std::uint8_t byte) { return byte == 0 ? U' ' : kCodePage437Unicode[byte]; }

// ASCII from 32 to 126 maps to itself without a search; the rest is a linear scan of the upper
// half of the table. Characters shown by bytes 1 to 31 and 127 are not found, so U+263A, byte 1,
// gives nothing.
std::optional<std::uint8_t> codePage437Of(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<std::uint8_t>(character);
  for (int byte = 128; byte < 256; ++byte) {
    if (kCodePage437Unicode[byte] == character) return static_cast<std::uint8_t>(byte);
  }
  return std::nullopt;
}

// The lead byte's high bits give the length and each later byte carries six bits under 0x80.
// U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
void appendUtf8(std::string& out, char32_t c) {
  auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    // The comma operator runs the calls from left to right, so the lead byte goes out first.
    put(0xC0 | (c >> 6)), put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18)), put(0x80 | ((c >> 12) & 0x3F)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
  }
}

// Works from each lead byte: its top bits give the length, and on a bad sequence only that one
// byte is skipped, so the reading picks up again at the next byte. C3 41 loses the C3 and still
// yields 'A'.
std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A continuation byte (10xxxxxx) matches none of the patterns and gets 0, as does a lead of F8
    // or above.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The length is checked against the end of the text here, so the loop below can read its
    // continuation bytes without a test of its own.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      ++i;  // a stray byte
      continue;
    }
    // Shifting 0x7F by the length leaves the lead byte's payload mask: 0x1F for two bytes, 0x0F
    // for three, 0x07 for four. For C3 A9 that gives 3, and the loop makes it (3 << 6) | 0x29 =
    // 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      wellFormed = wellFormed && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (wellFormed) characters.push_back(c);
    i += wellFormed ? static_cast<std::size_t>(length) : 1;
  }
  return characters;
}

namespace {

// Characters code page 437 lacks, written with the ones it has.
struct Spelling {
  char32_t character;
  // Code page 437 bytes, not UTF-8, since appendCharacter adds them to the output as they are. The
  // bullet is "\xF9" because its own picture is byte 7, which codePage437Of does not return.
  std::string_view text;
};
// clang-format off
constexpr Spelling kSpellings[] = {
    {U'\u00A0', " "},   {U'\u00A9', "(C)"}, {U'\u00AE', "(R)"}, {U'\u2122', "TM"},  {U'\u00B4', "'"},
    {U'\u2018', "'"},   {U'\u2019', "'"},   {U'\u201A', ","},   {U'\u201B', "'"},   {U'\u2032', "'"},
    {U'\u201C', "\""},  {U'\u201D', "\""},  {U'\u201E', "\""},  {U'\u2033', "\""},  {U'\u2039', "<"},
    {U'\u203A', ">"},   {U'\u2010', "-"},   {U'\u2011', "-"},   {U'\u2012', "-"},   {U'\u2013', "-"},
    {U'\u2014', "--"},  {U'\u2015', "--"},  {U'\u2212', "-"},   {U'\u2026', "..."}, {U'\u2022', "\xF9"},
    {U'\u2009', " "},   {U'\u200A', " "},   {U'\u2002', " "},   {U'\u2003', " "},   {U'\u00D7', "x"},
    {U'\u0152', "OE"},  {U'\u0153', "oe"},  {U'\u00C6', "\x92"}, {U'\u00E6', "\x91"}, {U'\u00DF', "\xE1"},
    {U'\u00C0', "A"},   {U'\u00C1', "A"},   {U'\u00C2', "A"},   {U'\u00C3', "A"},   {U'\u00E3', "a"},
    {U'\u00C8', "E"},   {U'\u00CA', "E"},   {U'\u00CB', "E"},   {U'\u00CC', "I"},   {U'\u00CD', "I"},
    {U'\u00CE', "I"},   {U'\u00CF', "I"},   {U'\u00D2', "O"},   {U'\u00D3', "O"},   {U'\u00D4', "O"},
    {U'\u00D5', "O"},   {U'\u00F5', "o"},   {U'\u00D8', "O"},   {U'\u00F8', "o"},   {U'\u00D9', "U"},
    {U'\u00DA', "U"},   {U'\u00DB', "U"},   {U'\u00DD', "Y"},   {U'\u00FD', "y"},   {U'\u0160', "S"},
    {U'\u0161', "s"},   {U'\u017D', "Z"},   {U'\u017E', "z"},   {U'\u0178', "Y"},   {U'\u0141', "L"},
    {U'\u0142', "l"},   {U'\u010C', "C"},   {U'\u010D', "c"},   {U'\u0106', "C"},   {U'\u0107', "c"},
    {U'\u0158', "R"},   {U'\u0159', "r"},   {U'\u011B', "e"},   {U'\u0144', "n"},   {U'\u015B', "s"},
    {U'\u017A', "z"},   {U'\u017C', "z"},   {U'\u0105', "a"},   {U'\u0119', "e"},   {U'\u0131', "i"},
    {U'\u011F', "g"},   {U'\u015F', "s"},   {U'\u0130', "I"},   {U'\u0101', "a"},   {U'\u0113', "e"},
    {U'\u012B', "i"},   {U'\u014D', "o"},   {U'\u016B', "u"},
};
// clang-format on

// The marks that combine with the character before them into one that a
// person sees: accents, the enclosing keycap, variation selectors, skin
// tones and the tags of a subdivision's flag.
bool combiningMark(char32_t c) {
  // A new range here makes its characters join the group before them, where they print nothing of
  // their own unless kCompositions has a row for them.
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}
// Characters that show nothing: spaces of no width, joiners' kin, the soft hyphen.
bool invisible(char32_t c) { return c == 0x00AD || c == 0x200B || c == 0x200C || c == 0x2060 || c == 0xFEFF; }
// Kept apart from invisible(), because it has an effect: it ties the next character to the group,
// and toCodePage437 looks for it among the parts.
constexpr char32_t kZeroWidthJoiner = 0x200D;
// There are 26 of these, one for each letter from A to Z, which is what flagLetters counts on.
bool regionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// A letter and an accent that combines with it, as the one character they
// make (which may be in code page 437, or spelt without its accent).
struct Composition {
  char32_t mark;
  // Parallel to `composed`: the letter at index n here makes the character at index n there, so
  // the two must keep the same length and order.
  std::string_view bases;
  std::u32string_view composed;
};
// clang-format off
constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou",   U"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {0x0301, "AEIOUYaeiouy", U"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {0x0302, "AEIOUaeiou",   U"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {0x0303, "ANOano",       U"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {0x0308, "AEIOUaeiouy",  U"\u00C4\u00CB\u00CF\u00D6\u00DC\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x030A, "Aa",           U"\u00C5\u00E5"},
    {0x0327, "Cc",           U"\u00C7\u00E7"},
};
// clang-format on

char32_t composed(char32_t base, char32_t mark) {
  // For 'e' and 0x0301, the second row has 'e' at index 7 of its bases, and index 7 of its
  // composed characters is U+00E9. A pair without an entry gives back the base alone.
  for (const Composition& row : kCompositions) {
    // Without the limit on the base, the cast to char below would cut a larger code point down to
    // some letter: U+0165 would pass for 'e' (0x65).
    if (row.mark != mark || base >= 0x80) continue;
    const std::size_t at = row.bases.find(static_cast<char>(base));
    if (at != std::string_view::npos) return row.composed[at];
  }
  return base;
}

// One character as a person sees it: a base and what joins it.
struct Grapheme {
  // Holds at least the base, as graphemesOf creates a group with its first character;
  // toCodePage437 calls front() without a check.
  std::vector<char32_t> parts;
};

// Goes through the characters once, either adding each to the last group or starting a new one. An
// invisible character does neither, so a mark that follows it still joins the letter before it.
std::vector<Grapheme> graphemesOf(const std::vector<char32_t>& characters) {
  std::vector<Grapheme> graphemes;
  bool joining = false;  // the last part was a zero-width joiner
  for (const char32_t c : characters) {
    // Only a group of exactly one indicator takes a second, so a row of flags splits into pairs:
    // four indicators make two groups, and an odd one left over stands alone.
    const bool pairsFlag = !graphemes.empty() && regionalIndicator(c) && graphemes.back().parts.size() == 1 &&
                           regionalIndicator(graphemes.back().parts.front());
    const bool joins = joining || combiningMark(c) || c == kZeroWidthJoiner || pairsFlag;
    if (joins && !graphemes.empty()) {
      graphemes.back().parts.push_back(c);
    } else if (!joins && !invisible(c)) {  // a mark with nothing before it is dropped
      graphemes.push_back({{c}});
    }
    // Set anew for every character, so a joiner reaches just the one that follows it.
    joining = c == kZeroWidthJoiner;
  }
  return graphemes;
}

// A flag, two regional indicators, stands as its two letters ("FR").
std::string flagLetters(const Grapheme& flag) {
  std::string letters;
  // Indicators run in the order of the alphabet, so the distance from the first is the letter's:
  // 0x1F1EB is 5 further on and gives 'F'.
  for (const char32_t c : flag.parts) letters += static_cast<char>('A' + (c - 0x1F1E6));
  return letters;
}

// The order matters: a character with a byte of its own keeps it, and only one without is looked
// for in kSpellings. U+00C0 has no byte and comes out as "A", while U+00E9 goes straight to 0x82.
void appendCharacter(std::string& bytes, char32_t character) {
  if (const std::optional<std::uint8_t> byte = codePage437Of(character)) {
    bytes += static_cast<char>(*byte);
    return;
  }
  if (character < 0x20) {
    bytes += ' ';  // a tab or a line break inside a line
    return;
  }
  const Spelling* spelling = std::find_if(std::begin(kSpellings), std::end(kSpellings),
                                          [character](const Spelling& s) { return s.character == character; });
  bytes += spelling != std::end(kSpellings) ? spelling->text : std::string_view("?");
}

}  // namespace

// Output length can differ from the number of groups, since a flag gives two bytes and a spelling
// up to three.
std::string toCodePage437(std::string_view utf8) {
  std::string bytes;
  for (const Grapheme& grapheme : graphemesOf(decodeUtf8(utf8))) {
    const char32_t base = grapheme.parts.front();
    // Has to come before the general case, where the first indicator would be looked up by itself
    // and print '?'.
    if (grapheme.parts.size() == 2 && regionalIndicator(base) && regionalIndicator(grapheme.parts[1])) {
      bytes += flagLetters(grapheme);
      continue;
    }
    // A sequence of pictures joined into one ("family"), or one picture of
    // many parts, is one stand-in; a letter keeps the first accent it can
    // take and drops the rest.
    const bool joined =
        std::find(grapheme.parts.begin(), grapheme.parts.end(), kZeroWidthJoiner) != grapheme.parts.end();
    if (joined) {
      // A joined sequence shows its base if that has a byte, otherwise '?'; kSpellings is not
      // consulted here.
      bytes += codePage437Of(base) ? static_cast<char>(*codePage437Of(base)) : '?';
      continue;
    }
    // Only the part right after the base is tried as an accent. 'A' with 0x0300 composes to
    // U+00C0, which appendCharacter then spells as plain "A".
    appendCharacter(bytes, grapheme.parts.size() > 1 ? composed(base, grapheme.parts[1]) : base);
  }
  return bytes;
}

}  // namespace vanto
