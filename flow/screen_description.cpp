// Each screen's words are sentences that read well aloud: numbers as digits,
// letters one by one, an empty square as "blank".
#include "flow/screen_description.h"

#include <string_view>
#include <vector>

#include "art/credits.h"
#include "flow/closing_screen.h"
#include "puzzle/clue_book.h"
#include "puzzle/grid_layout.h"
#include "puzzle/solution.h"

namespace vanto {
namespace {

enum class Way { across, down };

// The squares of the word that starts on `first`, in reading order.
std::vector<CellIndex> wordCells(CellIndex first, Way way) {
  std::vector<CellIndex> cells;
  int row = rowOf(first);
  int column = columnOf(first);
  while (row < kGridSize && column < kGridSize && !isBlack(row, column)) {
    cells.push_back(cellAt(row, column));
    (way == Way::across ? column : row) += 1;
  }
  return cells;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

struct WordClue {
  Way way;
  ClueIndex index;
  int number;
  const std::string* text;
  CellIndex first;
};

WordClue acrossClue(const Program& program) {
  const ClueIndex index = program.state.acrossIndex;
  return {Way::across, index, index >= 1 ? kAcrossClueNumbers[index] : 0, &program.clueBook.acrossClues[index],
          index >= 1 ? kAcrossWordStarts[index] : 0};
}

WordClue downClue(const Program& program) {
  const ClueIndex index = program.state.downIndex;
  return {Way::down, index, index >= 1 ? kDownClueNumbers[index] : 0, &program.clueBook.downClues[index],
          index >= 1 ? kDownWordStarts[index] : 0};
}

bool hasWord(const WordClue& clue) { return clue.index >= 1 && clue.index <= kCluesPerDirection; }
std::string_view wayName(Way way) { return way == Way::across ? "across" : "down"; }

// "5 across: Clue text. 4 letters: H, blank, blank, T."
std::string describeClue(const Program& program, const WordClue& clue) {
  if (!hasWord(clue)) return "No " + std::string(wayName(clue.way)) + " word.";
  std::vector<std::string> letters;
  for (const CellIndex cell : wordCells(clue.first, clue.way)) {
    const CellEntry& entry = program.state.cellEntries[cell];
    letters.push_back(entry.empty() ? "blank" : std::string(entry.text()));
  }
  return std::to_string(clue.number) + " " + std::string(wayName(clue.way)) + ": " + trimmed(*clue.text) + ". " +
         std::to_string(letters.size()) + " letters: " + joined(letters, ", ") + ".";
}

// "5 across is HEAT."
std::string solutionOf(const WordClue& clue) {
  if (!hasWord(clue)) return {};
  std::string word;
  for (const CellIndex cell : wordCells(clue.first, clue.way)) word += solutionLetter(cell);
  return " " + std::to_string(clue.number) + " " + std::string(wayName(clue.way)) + " is " + word + ".";
}

std::string describeTitle() {
  return std::string(kBrandName) + " Crossword, " + std::string(kPuzzleTitle) + " of " + std::string(kPuzzleDate) +
         ", 13 by 13 squares. Press any key to play, or Escape to leave.";
}

// The notice's lines as sentences; a line of small letters alone ("by")
// runs on into its neighbours.
std::string describeClosingNotice() {
  std::string words = "The game has ended";
  bool runOn = false;
  for (const std::string& line : closingNoticeLines()) {
    std::string text;
    for (const char c : trimmed(line)) {
      if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    }
    if (text.empty()) continue;
    const bool small = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
    words += (small || runOn) ? " " : ". ";
    words += text;
    runOn = small;
  }
  return words + ".";
}

}  // namespace

std::string describeCursorSquare(const Program& program) {
  const GameState& state = program.state;
  const CellIndex cell = state.cursorCell;
  if (cell < 1 || cell > kWhiteSquares) return {};
  const CellEntry& entry = state.cellEntries[cell];
  return "Row " + std::to_string(rowOf(cell) + 1) + ", column " + std::to_string(columnOf(cell) + 1) + ", " +
         (entry.empty() ? std::string("empty") : std::string(entry.text())) + ". " +
         describeClue(program, acrossClue(program)) + " " + describeClue(program, downClue(program));
}

std::string describeScreen(const Program& program) {
  switch (program.showing) {
    case Showing::title: return describeTitle();
    case Showing::play: return describeCursorSquare(program);
    case Showing::solution:
      return "The solution is shown beside the grid." + solutionOf(acrossClue(program)) +
             solutionOf(downClue(program)) + " Press any key to go back to the grid.";
    case Showing::continuePrompt:
      return "A saved game is on the grid. Want to continue it? Press C to continue, or R to renew on an empty "
             "grid. " +
             describeCursorSquare(program);
    case Showing::savePrompt: return "Want to save? Press Y to save the game, or N to end without saving.";
    case Showing::saveFailed: return "Could not save the game! Press any key.";
    case Showing::closingNotice: return describeClosingNotice();
  }
  return {};
}

}  // namespace vanto
