// Puzzle #14 made from its tables: the pattern gives the blocks, the solution
// rows the letters, the clue tables the texts in number order.
#include "puzzle/builtin_puzzle.h"

#include <string>

#include "puzzle/credits.h"
#include "puzzle/solution.h"

namespace vanto {

namespace {

using namespace puzzle14;

std::string joined(const ClueText& text) {
  std::string result(text.lead);
  if (text.quoted) {
    result += '"';
    result += text.fragment;
    result += '"';
  }
  result += text.trail;
  return result;
}

Puzzle makeBuiltIn() {
  PuzzleDraft draft;
  draft.width = kGridSize;
  draft.height = kGridSize;
  const std::array<std::string, kGridSize> solution = solutionRows();
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      PuzzleSquare square;
      square.block = kGridLayout[row][column] == 'X';
      if (!square.block) square.solution = std::string(1, solution[row][1 + 2 * column]);
      draft.squares.push_back(square);
    }
  }
  draft.words.title = kPuzzleTitle;
  draft.words.author = kAuthorName;
  draft.words.copyright = kCopyrightNotice;
  draft.words.publisher = kPublisherName;
  draft.words.date = kPuzzleDate;
  draft.words.notes = kPuzzleTheme;

  // The clue tables are in number order, so the words' numbers name them.
  Puzzle::Made numbered = Puzzle::make(draft);
  for (int index = 1; index <= kCluesPerDirection; ++index) {
    draft.across.emplace_back(numbered.puzzle->words(Direction::across)[index - 1].number,
                              joined(kAcrossClueTexts[index]));
    draft.down.emplace_back(numbered.puzzle->words(Direction::down)[index - 1].number, joined(kDownClueTexts[index]));
  }
  return *Puzzle::make(std::move(draft)).puzzle;
}

}  // namespace

const Puzzle& builtInPuzzle() {
  static const Puzzle kBuiltIn = makeBuiltIn();
  return kBuiltIn;
}

}  // namespace vanto
