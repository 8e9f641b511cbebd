#include "puzzle/completion.h"

namespace vanto {

namespace {

// A locked puzzle's squares hold their letters scrambled, so a full grid is
// checked against the checksum the file keeps of its letters, then against
// the letters the key gives back, found the first time a grid passes that;
// when no one key gives them, the checksum decides. Rebus squares are never
// scrambled.
bool lockedGridSolved(const Puzzle& puzzle, const GameState& state) {
  std::string scrambled;
  std::string entered;
  for (int column = 0; column < puzzle.width(); ++column) {
    for (int row = 0; row < puzzle.height(); ++row) {
      const CellIndex cell = puzzle.cellAt(row, column);
      if (cell == 0) continue;
      const CellEntry& entry = state.cellEntries[cell];
      const std::string& solution = puzzle.square(row, column).solution;
      if (entry.empty() || (solution.size() > 1 && entry.text() != solution)) return false;
      scrambled += solution[0];
      entered += entry.letter();
    }
  }
  // A grid whose letters have another checksum is wrong: no key is needed
  // to tell, so the search waits for a grid that may be right.
  if (letterChecksum(entered) != puzzle.lockedSolution().letterSum()) return false;
  const std::optional<std::string>& letters = puzzle.lockedSolution().unscrambled(scrambled);
  return !letters || *letters == entered;
}

}  // namespace

bool gridSolved(const Puzzle& puzzle, const GameState& state) {
  if (static_cast<int>(state.cellEntries.size()) != puzzle.whiteSquares() + 1) return false;
  if (puzzle.solutionLocked()) return lockedGridSolved(puzzle, state);
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    const PuzzleSquare& square = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell));
    if (state.cellEntries[cell].text() != square.solution) return false;
  }
  return true;
}

std::string playTitle(const Puzzle& puzzle, bool solved) {
  std::string name;
  // The title's own letters in UTF-8 (the readers hand it over so); control
  // characters are left out and runs of blanks made one.
  for (const char c : puzzle.text().title) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = byte >= 0x20 && byte != 0x7F;
    if (plain && !(c == ' ' && (name.empty() || name.back() == ' '))) name += c;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::string title = "vanto14 - " + (name.empty() ? std::string() : name + " ") + "crossword";
  if (solved) title += " - solved";
  return title;
}

}  // namespace vanto
