/*
 * Compares the player's entries with the solution square by square, and builds the window title
 * from the puzzle's name and the solved flag the caller passes in.
 */
#include "puzzle/completion.h"

namespace vanto {

bool gridSolved(const Puzzle& puzzle, const GameState& state) {
  // Slot 0 is unused, hence the extra one; the check also keeps the indexing below in range.
  if (static_cast<int>(state.cellEntries.size()) != puzzle.whiteSquares() + 1) return false;
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    const PuzzleSquare& square = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell));
    if (state.cellEntries[cell].text() != square.solution) return false;
  }
  return true;
}

std::string playTitle(const Puzzle& puzzle, bool solved) {
  std::string name;
  for (const char c : puzzle.text().title) {
    const bool plain = c >= ' ' && c <= '~';
    // A dropped non-ASCII byte can leave two spaces together; only the first is kept.
    if (plain && !(c == ' ' && (name.empty() || name.back() == ' '))) name += c;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::string title = "vanto14 - " + (name.empty() ? std::string() : name + " ") + "crossword";
  if (solved) title += " - solved";
  return title;
}

}  // namespace vanto
