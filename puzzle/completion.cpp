#include "puzzle/completion.h"

namespace vanto {

bool gridSolved(const Puzzle& puzzle, const GameState& state) {
  if (static_cast<int>(state.cellEntries.size()) != puzzle.whiteSquares() + 1) return false;
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    const PuzzleSquare& square = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell));
    if (state.cellEntries[cell].text() != square.solution) return false;
  }
  return true;
}

}  // namespace vanto
