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

// Where a word has no clue of its own and its list has clues that number no
// word, the box shows those instead, a page at a time (PgDn turns it), the
// page that has more after it ending in the marker.
bool showsLoose(const ClueBook& book, Direction direction, ClueIndex index) {
  const std::vector<std::string>& clues = direction == Direction::across ? book.acrossClues : book.downClues;
  return showable(clues, index) && clues[static_cast<std::size_t>(index)].empty() && !book.loose(direction).empty();
}

void showLooseClue(const ClueBook& book, Direction direction, const ClueRows& rows, Colour colour, int page,
                   TextLayer& text) {
  const std::vector<ClueBook::LoosePage>& pages = book.loose(direction);
  const std::size_t at = static_cast<std::size_t>(page) % pages.size();
  const ClueBook::LoosePage& shown = pages[at];
  const auto places = static_cast<std::size_t>(book.numberPlaces);
  const std::string label = shown.label.substr(0, places);
  text.setTextColour(vanto::number(colour));
  for (std::size_t k = 0; k < rows.count; ++k) {
    text.locate(rows.rows[k], kNumberColumn);
    text.printText(k == 0 ? std::string(places - label.size(), ' ') + label : std::string(places, ' '));
  }
  for (std::size_t k = 0; k < rows.count; ++k) {
    std::string row = padded(k < shown.rows.size() ? shown.rows[k] : std::string(), kTextPlaces);
    if (k + 1 == rows.count && at + 1 < pages.size()) row.back() = kMoreMarker;
    text.locate(rows.rows[k], kTextColumn);
    text.printText(row);
  }
}

// What one direction's clue line is printed from, and where it keeps what it
// printed.
struct LineSide {
  Direction direction;
  const ClueLine& line;
  ClueRows rows;
  ClueIndex index;
  int number;
  const std::vector<std::string>& clues;
  const std::vector<std::string>& labels;
  const std::vector<std::vector<std::string>>& wrapped;
  ShownClueLine& shown;
};

LineSide acrossSide(Program& program) {
  const ClueBook& book = program.clueBook;
  return {
      Direction::across, kAcrossLine,       acrossRows(book), program.state.acrossIndex, program.state.acrossClueNumber,
      book.acrossClues,  book.acrossLabels, book.acrossRows,  program.run.acrossLine};
}

LineSide downSide(Program& program) {
  const ClueBook& book = program.clueBook;
  return {Direction::down, kDownLine,       downRows(book), program.state.downIndex, program.state.downClueNumber,
          book.downClues,  book.downLabels, book.downRows,  program.run.downLine};
}

void printSide(Program& program, const LineSide& side) {
  const ClueBook& book = program.clueBook;
  TextLayer& text = program.console.text();
  const int page = program.run.cluePage;
  if (showsLoose(book, side.direction, side.index)) {
    showLooseClue(book, side.direction, side.rows, side.line.colour, page, text);
  } else if (book.wideBoxes()) {
    showWrappedClue(book, side.rows, side.line.colour, side.index, side.number, side.clues, side.labels, side.wrapped,
                    page, text);
  } else {
    showClueLine(side.line, side.index, side.number, side.clues, side.labels, text);
  }
  side.shown = {true, side.index, side.number, page, text.row(), text.column()};
}

void printAcross(Program& program) { printSide(program, acrossSide(program)); }
void printDown(Program& program) { printSide(program, downSide(program)); }

// The bottom edge of the clue boxes, row 29 from column 3: a corner, the
// number field's bars, the divider below it, bars, a corner.
constexpr int kEdgeRow = 29;
constexpr int kEdgeFirst = 4;                      // the first bar after the corner
constexpr int kEdgeLast = 39;                      // the last bar before the corner
constexpr char kBar = static_cast<char>(205);      // ═
constexpr char kDivider = static_cast<char>(202);  // ╩
constexpr char kOpening = static_cast<char>(181);  // ╡
constexpr char kClosing = static_cast<char>(198);  // ╞
constexpr char kTypingMarker = '_';                // where the next letter of a rebus goes

std::string squareEntryOf(const Program& program) {
  if (program.enteringRebus) return program.rebusDraft + kTypingMarker;
  const CellIndex cell = program.state.cursorCell;
  if (cell < 1 || cell >= static_cast<int>(program.state.cellEntries.size())) return {};
  const CellEntry& entry = program.state.cellEntries[static_cast<std::size_t>(cell)];
  return entry.rebus() ? entry.text() : std::string();
}

}  // namespace

void showSquareEntry(Program& program) {
  const std::string shown = squareEntryOf(program);
  if (shown == program.run.squareEntry) return;
  TextLayer& text = program.console.text();
  const int row = text.row();
  const int column = text.column();
  const int colour = text.textForeground();
  std::string edge;
  for (int at = kEdgeFirst; at <= kEdgeLast; ++at)
    edge += at == kEdgeFirst + program.clueBook.numberPlaces ? kDivider : kBar;
  const std::size_t room = edge.size() - 2;
  const std::string letters = shown.substr(0, room);
  text.setTextColour(vanto::number(Colour::green));
  text.locate(kEdgeRow, kEdgeFirst);
  if (letters.empty()) {
    text.printText(edge);
  } else {
    const std::size_t start = edge.size() - letters.size() - 2;
    text.printText(edge.substr(0, start) + kOpening);
    text.setTextColour(vanto::number(Colour::white));
    text.printText(letters);
    text.setTextColour(vanto::number(Colour::green));
    text.printText(std::string(1, kClosing));
  }
  program.run.squareEntry = shown;
  text.setTextColour(colour);
  text.locate(row, column);
}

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
