// Each field of a clue line is printed padded to its full width, so a short
// clue never shows the tail of a longer one, and each cell is written once.
#include "flow/clue_lines.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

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

// A clue's label where its file gives one, else its number; empty for no clue.
std::string numberOrLabel(bool shown, int number, const std::vector<std::string>& labels, ClueIndex index,
                          std::size_t places) {
  if (!shown) return {};
  if (index < static_cast<int>(labels.size()) && !labels[static_cast<std::size_t>(index)].empty())
    return labels[static_cast<std::size_t>(index)].substr(0, places);
  return std::to_string(number);
}

void showWrappedClue(const ClueBook& book, const ClueRows& rows, Colour colour, ClueIndex index, int number,
                     const std::vector<std::string>& clues, const std::vector<std::string>& labels,
                     const std::vector<std::vector<std::string>>& clueRows, int page, TextLayer& text) {
  text.setTextColour(vanto::number(colour));
  const bool shown = showable(clues, index);
  const int places = book.numberPlaces;
  std::string numberText = numberOrLabel(shown, number, labels, index, static_cast<std::size_t>(places));
  numberText = std::string(static_cast<std::size_t>(std::max(0, places - static_cast<int>(numberText.size()))), ' ') +
               numberText;
  for (std::size_t k = 0; k < rows.count; ++k) {
    text.locate(rows.rows[k], kNumberColumn);
    text.printText(k == 0 ? numberText : std::string(static_cast<std::size_t>(places), ' '));
  }

  static const std::vector<std::string> kNoRows;
  const std::vector<std::string>& lines = shown ? clueRows[index] : kNoRows;
  const bool paged = lines.size() > rows.count;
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
                  const std::vector<std::string>& labels, TextLayer& text) {
  text.setTextColour(vanto::number(line.colour));
  text.locate(line.row, kNumberColumn);
  // Index 0 (a square outside any word that way) leaves the line blank.
  const bool shown = showable(clues, index);
  const std::string label = numberOrLabel(shown, number, labels, index, 2);
  if (shown && label != std::to_string(number)) {
    text.printText(std::string(2 - label.size(), ' ') + label);
  } else if (shown) {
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

// Prints a line unless it shows this clue already; either way the text
// cursor and colour end as printing it leaves them.
template <class Print>
void showOnce(Program& program, ShownClueLine& line, Colour colour, ClueIndex index, int number, Print print) {
  TextLayer& text = program.console.text();
  const int page = program.run.cluePage;
  if (line.known && line.index == index && line.number == number && line.page == page) {
    text.setTextColour(vanto::number(colour));
    text.locate(line.endRow, line.endColumn);
    return;
  }
  print();
}

void printAcross(Program& program) {
  const ClueBook& book = program.clueBook;
  const GameState& state = program.state;
  TextLayer& text = program.console.text();
  if (book.wideBoxes()) {
    showWrappedClue(book, acrossRows(book), kAcrossLine.colour, state.acrossIndex, state.acrossClueNumber,
                    book.acrossClues, book.acrossLabels, book.acrossRows, program.run.cluePage, text);
  } else {
    showClueLine(kAcrossLine, state.acrossIndex, state.acrossClueNumber, book.acrossClues, book.acrossLabels, text);
  }
  program.run.acrossLine = {true,       state.acrossIndex, state.acrossClueNumber, program.run.cluePage,
                            text.row(), text.column()};
}

void printDown(Program& program) {
  const ClueBook& book = program.clueBook;
  const GameState& state = program.state;
  TextLayer& text = program.console.text();
  if (book.wideBoxes()) {
    showWrappedClue(book, downRows(book), kDownLine.colour, state.downIndex, state.downClueNumber, book.downClues,
                    book.downLabels, book.downRows, program.run.cluePage, text);
  } else {
    showClueLine(kDownLine, state.downIndex, state.downClueNumber, book.downClues, book.downLabels, text);
  }
  program.run.downLine = {true, state.downIndex, state.downClueNumber, program.run.cluePage, text.row(), text.column()};
}

}  // namespace

void showAcrossClue(Program& program) { printAcross(program); }
void showDownClue(Program& program) { printDown(program); }

void refreshClueLines(Program& program) {
  GameState& state = program.state;
  updateAcrossClueNumber(state, program.clueBook);
  showOnce(program, program.run.acrossLine, kAcrossLine.colour, state.acrossIndex, state.acrossClueNumber,
           [&] { printAcross(program); });
  updateDownClueNumber(state, program.clueBook);
  showOnce(program, program.run.downLine, kDownLine.colour, state.downIndex, state.downClueNumber,
           [&] { printDown(program); });
}

}  // namespace vanto
