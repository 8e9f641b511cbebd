// Making a puzzle: the checks that every square can be played, then the
// numbering. A square starts a word in a direction when a block, the edge or a
// bar lies before it that way and none lies between it and the square after
// it; words are numbered in reading order, one number for both directions.
#include "puzzle/puzzle.h"

#include <algorithm>

#include "puzzle/cell_entry.h"

namespace vanto {

namespace {

// A square's answer: what a square's entry can hold ("1", "$", "@", capitals).
bool isPlayableAnswer(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), CellEntry::isAnswerCharacter);
}

// Clues that share a number keep the order they were given in, so clue() finds the first of them.
void sortByNumber(std::vector<PuzzleClue>& clues) {
  std::stable_sort(clues.begin(), clues.end(),
                   [](const PuzzleClue& a, const PuzzleClue& b) { return a.number < b.number; });
}

}  // namespace

Puzzle::Made Puzzle::make(PuzzleDraft draft) {
  const auto refuse = [](std::string reason) { return Made{std::nullopt, std::move(reason)}; };
  // Any size: which sizes the screen plays is its own rule (puzzle/play_size.h).
  if (draft.width < 1 || draft.height < 1 ||
      draft.squares.size() != static_cast<std::size_t>(draft.width) * static_cast<std::size_t>(draft.height)) {
    return refuse("its grid does not hold width x height squares");
  }
  Puzzle puzzle;
  puzzle.width_ = draft.width;
  puzzle.height_ = draft.height;
  puzzle.squares_ = std::move(draft.squares);
  for (PuzzleSquare& square : puzzle.squares_) {
    if (square.omitted) square.block = true;
    if (square.block) {
      square.solution.clear();
      square.circled = false;
      square.shaded = false;
      square.barRight = false;
      square.barBelow = false;
    } else if (square.solution.empty()) {
      return refuse("a white square has no solution letter");
    } else if (!isPlayableAnswer(square.solution)) {
      return refuse("a square's answer \"" + square.solution + "\" has a character that vanto14 cannot play");
    }
  }

  const int count = puzzle.width_ * puzzle.height_;
  puzzle.numbers_.assign(count, 0);
  puzzle.cells_.assign(count, 0);
  for (int row = 0; row < puzzle.height_; ++row) {
    for (int column = 0; column < puzzle.width_; ++column) {
      if (puzzle.isBlock(row, column)) continue;
      puzzle.cells_[row * puzzle.width_ + column] = static_cast<int>(puzzle.cellRows_.size());
      puzzle.cellRows_.push_back(row);
      puzzle.cellColumns_.push_back(column);
    }
  }
  if (puzzle.whiteSquares() == 0) return refuse("its grid has no white square");
  // A bar on the grid's edge or beside a block divides nothing: it is not kept,
  // so every file written of the puzzle says the same.
  for (int row = 0; row < puzzle.height_; ++row) {
    for (int column = 0; column < puzzle.width_; ++column) {
      PuzzleSquare& square = puzzle.squares_[row * puzzle.width_ + column];
      square.barRight = square.barRight && !puzzle.isBlock(row, column + 1);
      square.barBelow = square.barBelow && !puzzle.isBlock(row + 1, column);
    }
  }

  puzzle.acrossAt_.assign(puzzle.cellRows_.size(), 0);
  puzzle.downAt_.assign(puzzle.cellRows_.size(), 0);
  int number = 0;
  for (int row = 0; row < puzzle.height_; ++row) {
    for (int column = 0; column < puzzle.width_; ++column) {
      if (puzzle.isBlock(row, column)) continue;
      const bool startsAcross = !puzzle.opensRight(row, column - 1) && puzzle.opensRight(row, column);
      const bool startsDown = !puzzle.opensBelow(row - 1, column) && puzzle.opensBelow(row, column);
      if (!startsAcross && !startsDown) continue;
      puzzle.numbers_[row * puzzle.width_ + column] = ++number;
      if (startsAcross) {
        PuzzleWord word{Direction::across, number, row, column, 1};
        while (puzzle.opensRight(row, column + word.length - 1)) ++word.length;
        puzzle.across_.push_back(word);
        for (int k = 0; k < word.length; ++k)
          puzzle.acrossAt_[puzzle.cellAt(row, column + k)] = static_cast<int>(puzzle.across_.size());
      }
      if (startsDown) {
        PuzzleWord word{Direction::down, number, row, column, 1};
        while (puzzle.opensBelow(row + word.length - 1, column)) ++word.length;
        puzzle.down_.push_back(word);
        for (int k = 0; k < word.length; ++k)
          puzzle.downAt_[puzzle.cellAt(row + k, column)] = static_cast<int>(puzzle.down_.size());
      }
    }
  }

  sortByNumber(draft.across);
  sortByNumber(draft.down);
  puzzle.acrossClues_ = std::move(draft.across);
  puzzle.downClues_ = std::move(draft.down);
  puzzle.words_ = std::move(draft.words);
  puzzle.acrossName_ = std::move(draft.acrossName);
  puzzle.downName_ = std::move(draft.downName);
  puzzle.solutionLocked_ = draft.solutionLocked;
  puzzle.diagramless_ = draft.diagramless;
  if (draft.solutionLocked) puzzle.locked_ = LockedSolution(draft.lockedLetterSum);
  return Made{std::move(puzzle), {}};
}

int Puzzle::wordIndexAt(Direction direction, int cell) const {
  // Cell 0, which cellAt gives for a block, ends here and yields 0, no word.
  if (cell < 1 || cell > whiteSquares()) return 0;
  return direction == Direction::across ? acrossAt_[cell] : downAt_[cell];
}

const std::string& Puzzle::clue(Direction direction, int number) const {
  // The result is a reference, so a missing clue needs a string that outlives the call.
  static const std::string kNone;
  for (const PuzzleClue& entry : clues(direction)) {
    if (entry.number == number) return entry.text;
  }
  return kNone;
}

bool hasRebus(const Puzzle& puzzle) {
  for (int row = 0; row < puzzle.height(); ++row)
    for (int column = 0; column < puzzle.width(); ++column)
      if (puzzle.square(row, column).solution.size() > 1) return true;
  return false;
}

bool hasBars(const Puzzle& puzzle) {
  for (int row = 0; row < puzzle.height(); ++row)
    for (int column = 0; column < puzzle.width(); ++column)
      if (puzzle.square(row, column).barRight || puzzle.square(row, column).barBelow) return true;
  return false;
}

}  // namespace vanto
