// The attribution that runs down beside the grid: a circled C, the author's
// initial and surname, and the year, in thin red capitals turned so that they
// read from top to bottom with their tops to the right.
#include "art/side_lettering.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "art/digit_glyphs.h"
#include "art/letter_glyphs.h"
#include "art/puzzle_words.h"
#include "platform/code_page_437.h"
#include "platform/drawstring.h"
#include "platform/letter_case.h"
#include "platform/palette.h"
#include "puzzle/credits.h"
#include "puzzle/grid_geometry.h"

namespace vanto {

namespace {

// Each item is drawn upright from the left end of its baseline, 14 units tall
// at one pixel a unit, and ends on the next item's baseline. Together they run
// 178 units, from the frame of the grid down to the panel's top.
struct LetteringItem {
  std::string_view shows;
  std::string_view strokes;
};

constexpr std::string_view kUpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// clang-format off
constexpr std::array<LetteringItem, 16> kLettering = {{
  {"(C)", "br4 r6 e4 u6 h4 l6 g4 d6 f4 bu5 br6 g1 l3 h2 u2 e2 r3 f1 bd9 br9"},
  {"E",   "u14 nr7 bd7 nr5 bd7 r7 br2"},
  {".",   "r2 u2 l2 d2 be1 p4,4 bd1 br7"},
  {"C",   "br8 bu2 g2 l4 h2 u10 e2 r4 f2 bd12 br3"},
  {"L",   "bu14 d14 r7 br3"},
  {"A",   "u11 e3 r2 f3 d11 bu6 nl8 bd6 br3"},
  {"R",   "u14 r6 f2 d3 g2 l5 f7 br3"},
  {"A",   "u11 e3 r2 f3 d11 bu6 nl8 bd6 br3"},
  {"B",   "u14 r6 f2 d2 g2 nl6 f2 d4 g2 l6 br11"},
  {"E",   "u14 nr7 bd7 nr5 bd7 r7 br3"},
  {"A",   "u11 e3 r2 f3 d11 bu6 nl8 bd6 br3"},
  {"U",   "bu14 d12 f2 r4 e2 u12 bd14 br7"},
  {"1",   "br2 r4 bl2 u14 g2 bd12 br9"},
  {"9",   "bu7 br8 l6 h2 u3 e2 r4 f2 d10 g2 l4 h2 bd2 br11"},
  {"9",   "bu7 br8 l6 h2 u3 e2 r4 f2 d10 g2 l4 h2 bd2 br11"},
  {"5",   "bu14 br8 l8 d7 r6 f2 d3 g2 l4 h2"},
}};
// clang-format on

// The items spell the author's initial and surname and the year of the
// credits: "(C)", "E", ".", the surname in capitals, the year's digits.
constexpr bool spellsTheCredits() {
  const std::string_view surname = kAuthorName.substr(kAuthorName.rfind(' ') + 1);
  std::size_t item = 0;
  const auto next = [&](std::string_view shown) {
    return item < kLettering.size() && kLettering[item++].shows == shown;
  };
  bool same = next("(C)") && next(kAuthorName.substr(0, 1)) && next(".");
  for (char letter : surname) same = same && next(kUpperLetters.substr(upperCase(letter) - 'A', 1));
  for (std::size_t digit = 0; digit < kPuzzleYear.size(); ++digit) same = same && next(kPuzzleYear.substr(digit, 1));
  return same && item == kLettering.size();
}
static_assert(spellsTheCredits(), "the lettering beside the grid spells the credits");

std::string letteringString() {
  std::string commands = "ta-90 c4";
  for (const LetteringItem& item : kLettering) {
    commands += ' ';
    commands += item.strokes;
  }
  commands += " ta0";
  return commands;
}

// Any other puzzle's lettering: its copyright (or its author), in capitals
// of the grid's lettering and the clue numbers' digits, turned the same way,
// each character from its own start, as many as the 178 pixel rows hold.
struct GlyphRun {
  std::string strokes;
  int length;  // pixel rows along the lettering
};

// Code page 437's accented letters (bytes 128 to 165) as the capitals they
// are drawn with.
constexpr std::string_view kAccentedBases = "CUEAAAACEEEIIIAAEAAOOOUUYOUCLYPFAIOUNN";

char lettered(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 128 && byte < 128 + kAccentedBases.size()) return kAccentedBases[byte - 128];
  return upperCase(c);
}

GlyphRun glyphRunOf(char c, const LetterGlyphs& letters, std::string_view rest) {
  if (rest.substr(0, 3) == "(C)") return {std::string(kLettering[0].strokes), 20};
  if (c >= 'A' && c <= 'Z') return {letters[c - 'A' + 1], 11};
  if (c >= '0' && c <= '9') return {std::string(digitGlyphs()[c - '0']), 6};
  if (c == '.' || c == ',') return {"r1 u1 l1 d1", 4};
  return {{}, 6};
}

constexpr int kLetteringRoom = 178;  // pixel rows

int letteringLength(const std::string& words, const LetterGlyphs& letters) {
  int length = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string_view rest = std::string_view(words).substr(k);
    length += glyphRunOf(lettered(words[k]), letters, rest).length;
    if (rest.substr(0, 3) == "(C)") k += 2;
  }
  return length;
}

// The copyright as written, or shortened as Puzzle #14's is ("(C) E.
// CLARABEAU 1995": the author's initial and surname, the year), or the
// author's name alone: the first that fits.
std::string letteringOf(const PuzzleWords& words, const LetterGlyphs& letters) {
  const std::string copyright = toCodePage437(words.copyright);
  const std::string author = toCodePage437(words.author);
  const std::string date = toCodePage437(words.date);
  std::string year;
  for (const std::string* text : {&copyright, &date}) {
    for (std::size_t k = 0; year.empty() && k + 4 <= text->size(); ++k)
      if (std::all_of(text->begin() + k, text->begin() + k + 4, [](char c) { return c >= '0' && c <= '9'; }))
        year = text->substr(k, 4);
  }
  const std::size_t lastBlank = author.rfind(' ');
  std::string shortAuthor =
      lastBlank == std::string::npos ? author : author.substr(0, 1) + ". " + author.substr(lastBlank + 1);
  const std::string candidates[] = {copyright, "(C) " + shortAuthor + (year.empty() ? "" : " " + year), shortAuthor};
  for (const std::string& candidate : candidates) {
    if (!candidate.empty() && letteringLength(candidate, letters) <= kLetteringRoom) return candidate;
  }
  return shortAuthor;
}

void drawOwnLettering(Surface& surface, const PuzzleWords& given) {
  constexpr int kFirstPixelRow = 119;  // grid y 68
  LetterGlyphs letters;
  fillLetterGlyphs(letters);
  const std::string words = letteringOf(given, letters);
  int at = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string_view rest = std::string_view(words).substr(k);
    const GlyphRun run = glyphRunOf(lettered(words[k]), letters, rest);
    if (at + run.length > kLetteringRoom) break;
    if (!run.strokes.empty()) {
      surface.plot(PointSpec::at(326, gridUnitOnPixelRow(kFirstPixelRow + at)), Colour::lightGrey);
      drawString(surface, "ta-90 c4 " + run.strokes + " ta0");
    }
    at += run.length;
    if (rest.substr(0, 3) == "(C)") k += 2;
  }
}

}  // namespace

void drawSideLettering(Surface& surface, const Puzzle& puzzle) {
  const PuzzleWords& words = puzzle.text();
  const bool seriesCredits = screenWordsOf(puzzle).inSeries && words.author == kAuthorName &&
                             words.date.find(kPuzzleYear) != std::string::npos;
  if (!seriesCredits) {
    drawOwnLettering(surface, words);
    return;
  }
  surface.plot(PointSpec::at(326, 68), Colour::lightGrey);
  drawString(surface, letteringString());
}

}  // namespace vanto
