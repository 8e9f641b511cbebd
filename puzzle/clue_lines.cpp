// The across and down clue lines inside the clue boxes below the grid. Each
// field is printed padded to its full width, so a short clue never shows the
// tail of a longer one, and each cell is written once.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"
#include "puzzle/clue_book.h"

namespace vanto {
namespace {

bool showable(const std::vector<std::string>& clues, ClueIndex index) {
  return index >= 1 && index < static_cast<int>(clues.size());
}

struct ClueLine {
  int row;
  Colour colour;
};
constexpr ClueLine kAcrossLine = {24, Colour::yellow};
constexpr ClueLine kDownLine = {28, Colour::white};
constexpr int kNumberColumn = 4;
constexpr int kTextColumn = 8;
constexpr std::size_t kTextPlaces = 32;

// A clue of a loaded puzzle that is longer than its line, or a number of
// three places, takes the boxes' wider form: two rows a clue, the number in
// three places, and a clue of more than two rows shown two at a time, the
// page that has more ending in a marker.
struct ClueRows {
  std::array<int, 2> rows;
  std::size_t count;
};
ClueRows acrossRows(const ClueBook& book) {
  return book.linesPerClue > 1 ? ClueRows{{24, 25}, 2} : ClueRows{{24, 0}, 1};
}
ClueRows downRows(const ClueBook& book) { return book.linesPerClue > 1 ? ClueRows{{27, 28}, 2} : ClueRows{{28, 0}, 1}; }
constexpr char kMoreMarker = static_cast<char>(175);  // code page 437's >>

std::string padded(std::string text, std::size_t places) {
  text.resize(places, ' ');
  return text;
}

void showWrappedClue(const ClueBook& book, const ClueRows& rows, Colour colour, ClueIndex index, int number,
                     const std::vector<std::string>& clues, int page, TextLayer& text) {
  text.setTextColour(vanto::number(colour));
  const bool shown = showable(clues, index);
  const int places = book.numberPlaces;
  std::string numberText = shown ? std::to_string(number) : std::string();
  numberText = std::string(static_cast<std::size_t>(std::max(0, places - static_cast<int>(numberText.size()))), ' ') +
               numberText;
  for (std::size_t k = 0; k < rows.count; ++k) {
    text.locate(rows.rows[k], kNumberColumn);
    text.printText(k == 0 ? numberText : std::string(static_cast<std::size_t>(places), ' '));
  }

  std::vector<std::string> lines = shown ? wrapClue(clues[index], kTextPlaces) : std::vector<std::string>();
  const bool paged = lines.size() > rows.count;
  if (paged) lines = wrapClue(clues[index], kTextPlaces - 1);
  const int pages = std::max<int>(1, static_cast<int>((lines.size() + rows.count - 1) / rows.count));
  const std::size_t first = static_cast<std::size_t>(page % pages) * rows.count;
  for (std::size_t k = 0; k < rows.count; ++k) {
    std::string row = padded(first + k < lines.size() ? lines[first + k] : std::string(), kTextPlaces);
    if (paged && k + 1 == rows.count && page % pages + 1 < pages) row.back() = kMoreMarker;
    text.locate(rows.rows[k], kTextColumn);
    text.printText(row);
  }
}

void showClueLine(const ClueLine& line, ClueIndex index, int number, const std::vector<std::string>& clues,
                  TextLayer& text) {
  text.setTextColour(vanto::number(line.colour));
  text.locate(line.row, kNumberColumn);
  // Index 0 (a square outside any word that way) leaves the line blank.
  const bool shown = showable(clues, index);
  if (shown) {
    text.printTwoPlaces(number);
  } else {
    text.printText("  ");
  }
  text.locate(line.row, kTextColumn);
  const std::string_view words = shown ? std::string_view(clues[index]) : std::string_view();
  if (words.size() >= kTextPlaces) {
    text.printText(words);
    return;
  }
  std::array<char, kTextPlaces> padded;
  padded.fill(' ');
  std::copy(words.begin(), words.end(), padded.begin());
  text.printText(std::string_view(padded.data(), padded.size()));
  // The cursor ends where it would after the clue alone.
  if (shown) text.locate(line.row, kTextColumn + static_cast<int>(words.size()));
}

}  // namespace

std::vector<std::string> wrapClue(const std::string& clue, std::size_t places) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < clue.size()) {
    std::size_t end = clue.find(' ', at);
    if (end == std::string::npos) end = clue.size();
    std::string word = clue.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > places) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > places) {  // a word longer than a row is broken
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.push_back(word.substr(0, places));
      word.erase(0, places);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

void updateAcrossClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.acrossClues, state.acrossIndex))
    state.acrossClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::across, state.acrossIndex));
}

void updateDownClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.downClues, state.downIndex))
    state.downClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::down, state.downIndex));
}

void showAcrossClue(const GameState& state, const ClueBook& book, TextLayer& text) {
  if (book.wideBoxes()) {
    showWrappedClue(book, acrossRows(book), kAcrossLine.colour, state.acrossIndex, state.acrossClueNumber,
                    book.acrossClues, state.cluePage, text);
    return;
  }
  showClueLine(kAcrossLine, state.acrossIndex, state.acrossClueNumber, book.acrossClues, text);
}

void showDownClue(const GameState& state, const ClueBook& book, TextLayer& text) {
  if (book.wideBoxes()) {
    showWrappedClue(book, downRows(book), kDownLine.colour, state.downIndex, state.downClueNumber, book.downClues,
                    state.cluePage, text);
    return;
  }
  showClueLine(kDownLine, state.downIndex, state.downClueNumber, book.downClues, text);
}

void refreshClueLines(GameState& state, const ClueBook& book, TextLayer& text) {
  updateAcrossClueNumber(state, book);
  showAcrossClue(state, book, text);
  updateDownClueNumber(state, book);
  showDownClue(state, book, text);
}

}  // namespace vanto
