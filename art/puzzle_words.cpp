// The series' words are made from the puzzle's words with the series' own
// pieces (the brand, the attribution dot), in the places and widths of
// Puzzle #14's title and header bar.
#include "art/puzzle_words.h"

#include <algorithm>

#include "platform/code_page_437.h"
#include "platform/letter_case.h"
#include "puzzle/credits.h"

namespace vanto {

namespace {

// Puts a text flush right in its places. The cut is at 20 characters or more, so a text longer
// than 17 but no longer than 20 comes back whole, with no padding before it.
constexpr int kDateCornerPlaces = 17;  // columns 60 to 76
constexpr int kBoxPlaces = 37;         // columns 27 to 63, inside the white box
constexpr int kBelowBoxPlaces = 72;
constexpr int kBannerText = kBannerWidth - 2;           // a blank margin each side
constexpr std::string_view kAttributionDot = " \xFA ";  // code page 437's middle dot

// Counts bytes as screen places, so the text must already be in code page 437, where each
// character is one byte.
std::string cut(std::string text, int places) {
  if (static_cast<int>(text.size()) > places) text.resize(static_cast<std::size_t>(places));
  return text;
}

// A text longer than its places cut to end in "..." (code page 437 has no
// ellipsis), at a blank where one is near.
std::string shortened(const std::string& text, int places) {
  if (static_cast<int>(text.size()) <= places) return text;
  std::string kept = text.substr(0, static_cast<std::size_t>(std::max(0, places - 3)));
  // A blank counts as near when at most seven characters follow it. With 54 places, 51 characters
  // are kept, and a blank at index 43 or later ends the text there; an earlier one is ignored and
  // the last word is cut.
  const std::size_t blank = kept.rfind(' ');
  if (blank != std::string::npos && blank + 8 >= kept.size()) kept.resize(blank);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  return kept + "...";
}

std::string rightAligned(const std::string& text, int places) {
  const std::string shown = cut(text, std::max(places, 20));
  return std::string(static_cast<std::size_t>(std::max(0, places - static_cast<int>(shown.size()))), ' ') + shown;
}

TitleLine centredLine(const std::string& text, int places) {
  // With 37 characters the column is 45 - 18 = 27, so the text ends at column 63 and just fills
  // the box.
  const std::string shown = cut(text, places);
  return {kBoxCentreColumn - static_cast<int>(shown.size()) / 2, shown};
}

bool startsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

bool mentions(const std::string& text, std::string_view word) {
  return upperCase(text).find(upperCase(std::string(word))) != std::string::npos;
}

bool capitalsWord(const std::string& word) {
  // Only the letters A to Z count, so a digit, an accent or attached punctuation makes a word an
  // ordinary one.
  return word.size() >= 3 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string spaced(const std::string& word) {
  std::string text;
  for (const char c : word) {
    if (!text.empty()) text += ' ';
    text += c;
  }
  return text;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank closes the last word. Runs of blanks yield no empty words.
  for (const char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

}  // namespace

std::string centred(const std::string& text, int places) {
  const std::string shown = cut(text, places);
  // An odd place left over goes to the right: "Make" in 29 places gets 12 blanks before and 13
  // after.
  const int before = (places - static_cast<int>(shown.size())) / 2;
  return std::string(static_cast<std::size_t>(before), ' ') + shown +
         std::string(static_cast<std::size_t>(places - before - static_cast<int>(shown.size())), ' ');
}

// Words are gathered into groups of lines, the groups are joined with or without gaps, and the
// lines are placed in the rows between the first, which stays blank, and the last.
std::vector<std::string> bannerOf(const std::string& words, const std::string& lastRow) {
  // Lines of at most 14 places read as a banner; a longer word gets a line of
  // its own, cut to the banner's width.
  constexpr std::size_t kLinePlaces = 14;
  std::vector<std::vector<std::string>> groups(1);
  std::string line;
  const auto endLine = [&] {
    if (!line.empty()) groups.back().push_back(line);
    line.clear();
  };
  for (const std::string& word : wordsOf(words)) {
    // Spacing turns n letters into 2n - 1 places, so up to 14 letters fit in 27; longer words in
    // capitals flow with the others.
    if (capitalsWord(word) && 2 * word.size() - 1 <= static_cast<std::size_t>(kBannerText)) {
      endLine();
      groups.push_back({spaced(word)});
      // Later words start in a fresh group. It stays empty when another spaced word or the end
      // follows, and is erased below.
      groups.emplace_back();
      continue;
    }
    if (!line.empty() && line.size() + 1 + word.size() > kLinePlaces) endLine();
    line += (line.empty() ? "" : " ") + word;
  }
  endLine();
  std::erase_if(groups, [](const std::vector<std::string>& group) { return group.empty(); });

  // Blank lines between the groups while they fit, then none.
  const int room = kBannerRows - 2;
  std::vector<std::string> lines;
  for (const bool gaps : {true, false}) {
    lines.clear();
    for (const auto& group : groups) {
      if (gaps && !lines.empty()) lines.emplace_back();
      lines.insert(lines.end(), group.begin(), group.end());
    }
    if (static_cast<int>(lines.size()) <= room) break;
  }
  if (static_cast<int>(lines.size()) > room) {
    lines.resize(static_cast<std::size_t>(room));
    // The dots mark the dropped lines, even when this line itself was short: 24 characters and the
    // dots make 27.
    lines.back() = cut(lines.back(), kBannerText - 3) + "...";
  }

  std::vector<std::string> banner(static_cast<std::size_t>(kBannerRows), std::string(kBannerWidth, ' '));
  // Eight lines in the ten rows start at index 2, leaving the spare rows shared above and below.
  const int first = 1 + (room - static_cast<int>(lines.size())) / 2;
  for (std::size_t k = 0; k < lines.size(); ++k) banner[first + k] = centred(lines[k], kBannerWidth);
  if (!lastRow.empty()) banner.back() = centred(lastRow, kBannerWidth);
  return banner;
}

// Texts are converted first, so that every length below is a count of screen places. A series
// puzzle returns early and leaves belowBox empty.
PuzzleScreenWords screenWordsOf(const Puzzle& puzzle) {
  const PuzzleWords& given = puzzle.text();
  const std::string title = toCodePage437(given.title);
  const std::string author = toCodePage437(given.author);
  const std::string date = toCodePage437(given.date);
  const std::string notes = toCodePage437(given.notes);

  PuzzleScreenWords words;
  words.inSeries = given.publisher == kPublisherName && startsWith(given.title, "Puzzle #");
  words.themeArt = words.inSeries && mentions(notes, "CANADA");
  words.dateCorner = rightAligned(date, kDateCornerPlaces);
  words.banner = bannerOf(notes.empty() ? title : notes);
  if (words.inSeries) {
    words.titleCorner = upperCase(title);
    words.boxTitle = centredLine(std::string(kBrandName) + " Crossword", kBoxPlaces);
    words.boxByline = {29, author + std::string(kAttributionDot) + std::string(kPublisherName)};
    words.headerTitle = centred("The  " + std::string(kBrandName) + " Crossword Puzzle", kHeaderWidth);
    words.headerIssue = centred(title + "     " + date, kHeaderWidth);
    return words;
  }
  // From column 5, 54 places end at column 58, one short of the date's corner at 60.
  words.titleCorner = shortened(title, 54);
  words.boxTitle = centredLine(shortened(title, kBoxPlaces), kBoxPlaces);
  words.boxByline = centredLine(author.empty() ? toCodePage437(given.publisher) : "by " + author, kBoxPlaces);
  const std::string copyright = cut(toCodePage437(given.copyright), kBelowBoxPlaces);
  words.belowBox = {kBoxCentreColumn - static_cast<int>(copyright.size()) / 2, copyright};
  words.headerTitle = centred(shortened(title, kHeaderWidth), kHeaderWidth);
  const std::string issue = author.empty() ? date : date.empty() ? author : author + "  " + date;
  // When author and date together exceed the header's width, the date stands alone.
  words.headerIssue = centred(static_cast<int>(issue.size()) <= kHeaderWidth ? issue : date, kHeaderWidth);
  return words;
}

}  // namespace vanto
