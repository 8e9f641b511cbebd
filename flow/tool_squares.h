// The squares the tools work on: the words of the grid in clue order, the
// current word and its direction, each square's letter drawn in the colour
// of its mark, the cursor sent to a square, and the current word's marks.
#pragma once

#include <optional>
#include <vector>

#include "flow/program.h"

namespace vanto {

// A word of the grid by its direction and its 1-based index in
// Puzzle::words.
struct WordRef {
  Direction direction = Direction::across;
  int index = 0;
  friend bool operator==(const WordRef&, const WordRef&) = default;
};

// The squares of a word, first to last.
std::vector<CellIndex> wordSquares(const Puzzle& puzzle, WordRef word);

// Every word in clue order: the across words by number, then the down ones.
std::vector<WordRef> wordsInClueOrder(const Puzzle& puzzle);

// The word through the cursor square in the current direction, else the
// other way (and the direction turns with it); none on a square of no word.
std::optional<WordRef> currentWord(Program& program);

// The colour a square's letter is drawn in.
Colour letterColour(SquareMark mark);

// A square drawn again as it stands: its letter in the colour of its mark,
// with the cursor mark or the word mark it carries.
void redrawSquare(Program& program, CellIndex cell);

// The cursor on another square (its mark and clue lines), and the word
// marks after it.
void goToSquare(Program& program, CellIndex cell);

// The cursor on a word's first empty square (its first square when the
// word is full), in the word's direction.
void goToWordStart(Program& program, WordRef word);

// Draws the marks of the current word's squares other than the cursor's
// while the solver keys are on, and takes away the ones that no longer
// belong.
void showCurrentWord(Program& program);

// Every square holds its solution and none is a pencilled guess.
bool gameSolved(const Program& program);

// The solution's letters of a square; none for a locked puzzle whose
// scrambled letters no one key gives back.
std::optional<CellEntry> solutionEntry(Program& program, CellIndex cell);

}  // namespace vanto
