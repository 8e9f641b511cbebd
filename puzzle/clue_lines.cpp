// The across and down clue lines inside the clue boxes below the grid. Each
// line is blanked in full before it is printed, so a short clue never shows
// the tail of a longer one.
#include <string>

#include "platform/palette.h"
#include "puzzle/clue_book.h"

namespace vanto {
namespace {

constexpr bool showable(ClueIndex index) { return index >= 1 && index <= kCluesPerDirection; }

struct ClueLine {
  int row;
  Colour colour;
};
constexpr ClueLine kAcrossLine = {24, Colour::yellow};
constexpr ClueLine kDownLine = {28, Colour::white};
constexpr int kNumberColumn = 4;
constexpr int kTextColumn = 8;
constexpr int kTextPlaces = 32;

void showClueLine(const ClueLine& line, ClueIndex index, int number, const std::string& clue, TextLayer& text) {
  text.setTextColour(vanto::number(line.colour));
  text.locate(line.row, kNumberColumn);
  text.printText("  ");
  text.locate(line.row, kTextColumn);
  text.printText(std::string(kTextPlaces, ' '));
  // Index 0 (a square outside any word that way) leaves the line blank.
  if (showable(index)) {
    text.locate(line.row, kNumberColumn);
    text.printTwoPlaces(number);
    text.locate(line.row, kTextColumn);
    text.printText(clue);
  }
}

}  // namespace

void updateAcrossClueNumber(GameState& state) {
  if (showable(state.acrossIndex))
    state.acrossClueNumber = static_cast<std::int16_t>(kAcrossClueNumbers[state.acrossIndex]);
}

void updateDownClueNumber(GameState& state) {
  if (showable(state.downIndex)) state.downClueNumber = static_cast<std::int16_t>(kDownClueNumbers[state.downIndex]);
}

void showAcrossClue(const GameState& state, const ClueBook& book, TextLayer& text) {
  const ClueIndex index = state.acrossIndex;
  const std::string& clue = book.acrossClues[showable(index) ? index : 0];
  showClueLine(kAcrossLine, index, state.acrossClueNumber, clue, text);
}

void showDownClue(const GameState& state, const ClueBook& book, TextLayer& text) {
  const ClueIndex index = state.downIndex;
  const std::string& clue = book.downClues[showable(index) ? index : 0];
  showClueLine(kDownLine, index, state.downClueNumber, clue, text);
}

void refreshClueLines(GameState& state, const ClueBook& book, TextLayer& text) {
  updateAcrossClueNumber(state);
  showAcrossClue(state, book, text);
  updateDownClueNumber(state);
  showDownClue(state, book, text);
}

}  // namespace vanto
