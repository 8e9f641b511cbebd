// A crossword as a value: its size, which squares are blocks, the solution of
// each white square (one letter, or several in a rebus square), circled and
// shaded squares, the clues by number and direction, and its words. The
// numbering and the words are worked out from the pattern once, when the
// value is made, so every screen and every file reads the same numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/locked_solution.h"

namespace vanto {

enum class Direction { across, down };

struct PuzzleSquare {
  bool block = false;    // a black square, or one outside the grid's shape
  bool omitted = false;  // outside the shape (drawn as a block)
  std::string solution;  // capitals; empty on a block
  bool circled = false;
  bool shaded = false;
  // A bar on the square's right or lower edge: a word stops there as at a
  // block. A bar on a left or top edge is its neighbour's right or lower one.
  bool barRight = false;
  bool barBelow = false;

  friend bool operator==(const PuzzleSquare&, const PuzzleSquare&) = default;
};

struct PuzzleClue {
  PuzzleClue() = default;
  PuzzleClue(int clueNumber, std::string clueText, std::string clueLabel = {})
      : number(clueNumber), text(std::move(clueText)), label(std::move(clueLabel)) {}

  int number = 0;
  std::string text;   // UTF-8
  std::string label;  // as the file prints it ("2-3", "F-7", "\u2022") when not the bare number; empty
                      // for that number, or for none where number is 0

  friend bool operator==(const PuzzleClue&, const PuzzleClue&) = default;
};

// The puzzle's own words, UTF-8, each possibly empty.
struct PuzzleWords {
  std::string title;
  std::string author;
  std::string copyright;
  std::string publisher;
  std::string date;
  std::string notes;

  friend bool operator==(const PuzzleWords&, const PuzzleWords&) = default;
};

// What a file reader or a constant table hands over; Puzzle::make checks it
// and numbers the grid.
struct PuzzleDraft {
  int width = 0;
  int height = 0;
  std::vector<PuzzleSquare> squares;  // row by row, width * height
  std::vector<PuzzleClue> across;     // any order; sorted by number when made
  std::vector<PuzzleClue> down;
  PuzzleWords words;
  std::string acrossName;  // a clue list's own name ("Orizzontali"); empty for plain "Across"
  std::string downName;    // and "Down"
  // A scrambled file: playable, its solution not shown. The white squares
  // hold the letters as scrambled; lockedLetterSum is the checksum of the
  // letters as they were (locked_solution.h).
  bool solutionLocked = false;
  std::uint16_t lockedLetterSum = 0;
  // A diagramless puzzle: its blocks are the solver's to find on paper. It
  // plays with them shown.
  bool diagramless = false;
};

// A word of the grid: where it starts, which way it runs, how long it is.
struct PuzzleWord {
  Direction direction = Direction::across;
  int number = 0;
  int row = 0;
  int column = 0;
  int length = 0;

  friend bool operator==(const PuzzleWord&, const PuzzleWord&) = default;
};

class Puzzle {
 public:
  // The puzzle, or the reason it cannot be played (a sentence without a
  // final stop, for "cannot open FILE: REASON").
  struct Made;
  static Made make(PuzzleDraft draft);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int row, int column) const { return row >= 0 && row < height_ && column >= 0 && column < width_; }
  const PuzzleSquare& square(int row, int column) const { return squares_[row * width_ + column]; }
  bool isBlock(int row, int column) const { return !inside(row, column) || square(row, column).block; }
  // Whether a word runs on from a white square to the one right of it or
  // below it: no block, edge or bar between them.
  bool opensRight(int row, int column) const {
    return !isBlock(row, column) && !isBlock(row, column + 1) && !square(row, column).barRight;
  }
  bool opensBelow(int row, int column) const {
    return !isBlock(row, column) && !isBlock(row + 1, column) && !square(row, column).barBelow;
  }
  // The clue number printed in a square, 0 for none.
  int numberAt(int row, int column) const { return numbers_[row * width_ + column]; }

  // White squares in reading order, counted from 1; 0 for a block.
  int whiteSquares() const { return static_cast<int>(cellRows_.size()) - 1; }
  int cellAt(int row, int column) const { return inside(row, column) ? cells_[row * width_ + column] : 0; }
  int rowOf(int cell) const { return cellRows_[cell]; }
  int columnOf(int cell) const { return cellColumns_[cell]; }

  // Words in number order; wordIndexAt gives the 1-based index into them of
  // the word through a square, 0 where the square has none that way.
  const std::vector<PuzzleWord>& words(Direction direction) const {
    return direction == Direction::across ? across_ : down_;
  }
  int wordIndexAt(Direction direction, int cell) const;
  // The clue of a word by its number; empty when the file gave none.
  const std::string& clue(Direction direction, int number) const;
  const std::vector<PuzzleClue>& clues(Direction direction) const {
    return direction == Direction::across ? acrossClues_ : downClues_;
  }

  const PuzzleWords& text() const { return words_; }
  // A clue list's own name as its file gives it; empty for plain "Across" and "Down".
  const std::string& listName(Direction direction) const {
    return direction == Direction::across ? acrossName_ : downName_;
  }
  bool solutionLocked() const { return solutionLocked_; }
  bool diagramless() const { return diagramless_; }
  // The scrambled letters' key, found when first asked (completion): none
  // when the puzzle is not locked.
  const LockedSolution& lockedSolution() const { return locked_; }

  friend bool operator==(const Puzzle&, const Puzzle&) = default;

 private:
  Puzzle() = default;
  int width_ = 0;
  int height_ = 0;
  std::vector<PuzzleSquare> squares_;
  std::vector<int> numbers_;
  std::vector<int> cells_;
  std::vector<int> cellRows_{0};
  std::vector<int> cellColumns_{0};
  std::vector<PuzzleWord> across_;
  std::vector<PuzzleWord> down_;
  std::vector<int> acrossAt_;  // by cell
  std::vector<int> downAt_;
  std::vector<PuzzleClue> acrossClues_;
  std::vector<PuzzleClue> downClues_;
  PuzzleWords words_;
  std::string acrossName_;
  std::string downName_;
  bool solutionLocked_ = false;
  bool diagramless_ = false;
  LockedSolution locked_;
};

struct Puzzle::Made {
  std::optional<Puzzle> puzzle;
  std::string reason;  // set when puzzle is empty
};

// Whether a square's solution is more than one letter.
bool hasRebus(const Puzzle& puzzle);
// Whether any square has a bar on an edge.
bool hasBars(const Puzzle& puzzle);

}  // namespace vanto
