// The across and down clue lines inside the clue boxes below the grid. Each
// field is printed padded to its full width, so a short clue never shows the
// tail of a longer one, and each cell is written once.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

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

void updateAcrossClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.acrossClues, state.acrossIndex))
    state.acrossClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::across, state.acrossIndex));
}

void updateDownClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.downClues, state.downIndex))
    state.downClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::down, state.downIndex));
}

void showAcrossClue(const GameState& state, const ClueBook& book, TextLayer& text) {
  showClueLine(kAcrossLine, state.acrossIndex, state.acrossClueNumber, book.acrossClues, text);
}

void showDownClue(const GameState& state, const ClueBook& book, TextLayer& text) {
  showClueLine(kDownLine, state.downIndex, state.downClueNumber, book.downClues, text);
}

void refreshClueLines(GameState& state, const ClueBook& book, TextLayer& text) {
  updateAcrossClueNumber(state, book);
  showAcrossClue(state, book, text);
  updateDownClueNumber(state, book);
  showDownClue(state, book, text);
}

}  // namespace vanto
