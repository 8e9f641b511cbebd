// Filling the clue book from the puzzle, and which clue each square belongs
// to: the puzzle numbers its words once, when it is made, and everything here
// reads those numbers.
#include "puzzle/clue_book.h"

#include "platform/code_page_437.h"

namespace vanto {
namespace {

// One slot more than there are words, so a ClueIndex, counted from 1, is the subscript as it
// stands.
std::vector<std::string> emptyTexts(const Puzzle& puzzle, Direction direction) {
  return std::vector<std::string>(puzzle.words(direction).size() + 1);
}

void fillDirection(std::vector<std::string>& texts, const Puzzle& puzzle, Direction direction) {
  texts = emptyTexts(puzzle, direction);
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  // The clue is looked up by printed number but stored by position: the built-in puzzle's second
  // across word is number 5, and its text goes into slot 2.
  for (std::size_t i = 0; i < words.size(); ++i) texts[i + 1] = toCodePage437(puzzle.clue(direction, words[i].number));
}

}  // namespace

// Only the puzzle's address is kept, so the puzzle must outlive the book.
ClueBook::ClueBook(const Puzzle& played)
    : puzzle(&played),
      acrossClues(emptyTexts(played, Direction::across)),
      downClues(emptyTexts(played, Direction::down)) {}

void fillClueBook(ClueBook& book) {
  fillDirection(book.acrossClues, *book.puzzle, Direction::across);
  fillDirection(book.downClues, *book.puzzle, Direction::down);
  // The loops below only raise these two, so they start from the narrow form each time the book is
  // filled.
  book.linesPerClue = 1;
  book.numberPlaces = 2;
  for (const std::vector<std::string>* texts : {&book.acrossClues, &book.downClues}) {
    // A text of 32 characters still fits one row; 33 give every clue two.
    for (const std::string& text : *texts)
      if (text.size() > kClueLinePlaces) book.linesPerClue = 2;
  }
  for (const Direction direction : {Direction::across, Direction::down}) {
    for (const PuzzleWord& word : book.puzzle->words(direction))
      if (word.number > 99) book.numberPlaces = 3;
  }
}

ClueIndex acrossIndexOf(const Puzzle& puzzle, CellIndex cell) { return puzzle.wordIndexAt(Direction::across, cell); }

ClueIndex downIndexOf(const Puzzle& puzzle, CellIndex cell) { return puzzle.wordIndexAt(Direction::down, cell); }

int clueNumber(const Puzzle& puzzle, Direction direction, ClueIndex index) {
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  // The range is tested before the subscript, since index 0, no word, would read before the first
  // element.
  return index >= 1 && index <= static_cast<int>(words.size()) ? words[index - 1].number : 0;
}

}  // namespace vanto
