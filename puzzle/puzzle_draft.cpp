// A made puzzle taken back to its draft, and its words read off the grid.
#include "puzzle/puzzle_draft.h"

namespace vanto {

PuzzleDraft draftOf(const Puzzle& puzzle) {
  PuzzleDraft draft;
  draft.width = puzzle.width();
  draft.height = puzzle.height();
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) draft.squares.push_back(puzzle.square(row, column));
  }
  draft.across = puzzle.clues(Direction::across);
  draft.down = puzzle.clues(Direction::down);
  draft.words = puzzle.text();
  draft.acrossName = puzzle.listName(Direction::across);
  draft.downName = puzzle.listName(Direction::down);
  draft.solutionLocked = puzzle.solutionLocked();
  draft.lockedLetterSum = puzzle.lockedSolution().letterSum();
  draft.diagramless = puzzle.diagramless();
  return draft;
}

std::string answerOf(const Puzzle& puzzle, Direction direction, int number) {
  for (const PuzzleWord& word : puzzle.words(direction)) {
    if (word.number != number) continue;
    std::string answer;
    for (int k = 0; k < word.length; ++k) {
      answer += puzzle
                    .square(word.row + (direction == Direction::down ? k : 0),
                            word.column + (direction == Direction::across ? k : 0))
                    .solution;
    }
    return answer;
  }
  return {};
}

}  // namespace vanto
