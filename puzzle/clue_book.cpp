// Filling the clue book from the puzzle, and which clue each square belongs
// to: the puzzle numbers its words once, when it is made, and everything here
// reads those numbers.
#include "puzzle/clue_book.h"

#include "platform/code_page_437.h"

namespace vanto {
namespace {

// The lists hold one slot more than the direction has words, so 29 words make 30 slots and 29 is
// the last index accepted.
bool showable(const std::vector<std::string>& clues, ClueIndex index) {
  return index >= 1 && index < static_cast<int>(clues.size());
}

// The rows of each clue as the wide boxes show them.
std::vector<std::vector<std::string>> boxedRows(const std::vector<std::string>& clues, std::size_t boxRows) {
  std::vector<std::vector<std::string>> rows(clues.size());
  for (std::size_t index = 1; index < clues.size(); ++index) {
    // The wrap at full width shows whether the clue fits its box. If not, it is wrapped anew one
    // place narrower, since the breaks can then fall at other blanks.
    rows[index] = wrapClue(clues[index], kClueLinePlaces);
    if (rows[index].size() > boxRows) rows[index] = wrapClue(clues[index], kClueLinePlaces - 1);
  }
  return rows;
}

std::vector<std::string> emptyTexts(const Puzzle& puzzle, Direction direction) {
  return std::vector<std::string>(puzzle.words(direction).size() + 1);
}

void fillDirection(std::vector<std::string>& texts, const Puzzle& puzzle, Direction direction) {
  texts = emptyTexts(puzzle, direction);
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  // Word i goes into slot i + 1. Converting first makes size() count one byte for each printed
  // place, which the width tests in fillClueBook and wrapClue rely on.
  for (std::size_t i = 0; i < words.size(); ++i) texts[i + 1] = toCodePage437(puzzle.clue(direction, words[i].number));
}

void fillLabels(std::vector<std::string>& labels, const Puzzle& puzzle, Direction direction) {
  labels = emptyTexts(puzzle, direction);
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (const PuzzleClue& clue : puzzle.clues(direction)) {
      // A clue with the right number but no label is passed over, so the first one that has a
      // label wins.
      if (clue.number != words[i].number || clue.label.empty()) continue;
      labels[i + 1] = toCodePage437(clue.label);
      break;
    }
  }
}

}  // namespace

// Only the puzzle's address is kept, so the puzzle must outlive the book. The lists get their full
// size here, so word indexes are valid before the texts are filled in.
ClueBook::ClueBook(const Puzzle& played)
    : puzzle(&played),
      acrossClues(emptyTexts(played, Direction::across)),
      downClues(emptyTexts(played, Direction::down)),
      acrossLabels(emptyTexts(played, Direction::across)),
      downLabels(emptyTexts(played, Direction::down)) {}

void fillClueBook(ClueBook& book) {
  fillDirection(book.acrossClues, *book.puzzle, Direction::across);
  fillDirection(book.downClues, *book.puzzle, Direction::down);
  fillLabels(book.acrossLabels, *book.puzzle, Direction::across);
  fillLabels(book.downLabels, *book.puzzle, Direction::down);
  // The loops below only ever raise these two values, so a refill has to start again from the
  // narrow form. One text of 33 characters in either direction gives both boxes two rows.
  book.linesPerClue = 1;
  book.numberPlaces = 2;
  for (const std::vector<std::string>* labels : {&book.acrossLabels, &book.downLabels}) {
    for (const std::string& label : *labels)
      if (label.size() > 2) book.numberPlaces = 3;
  }
  for (const std::vector<std::string>* texts : {&book.acrossClues, &book.downClues}) {
    for (const std::string& text : *texts)
      if (text.size() > kClueLinePlaces) book.linesPerClue = 2;
  }
  for (const Direction direction : {Direction::across, Direction::down}) {
    for (const PuzzleWord& word : book.puzzle->words(direction))
      if (word.number > 99) book.numberPlaces = 3;
  }
  book.acrossRows.clear();
  book.downRows.clear();
  // This must follow the measuring, because wideBoxes and boxRows read its results. In the narrow
  // form both row lists stay without even a slot 0.
  if (book.wideBoxes()) {
    book.acrossRows = boxedRows(book.acrossClues, book.boxRows());
    book.downRows = boxedRows(book.downClues, book.boxRows());
  }
}

// Fills rows word by word. With 4 places, "AB CDEFG H" gives "AB", "CDEF" and "G H": the long word
// is cut after four characters and its rest shares a row with the next word. The width must be at
// least 1, or the cutting loop would never shorten the word.
std::vector<std::string> wrapClue(const std::string& clue, std::size_t places) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < clue.size()) {
    std::size_t end = clue.find(' ', at);
    if (end == std::string::npos) end = clue.size();
    std::string word = clue.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > places) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > places) {  // a word longer than a row is broken
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.push_back(word.substr(0, places));
      word.erase(0, places);
    }
    // Two blanks in a row yield an empty word, which still adds its blank, so double spacing
    // inside a row survives.
    line += (line.empty() ? "" : " ") + word;
  }
  // An empty clue still gives one empty row, so callers get at least one.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

ClueIndex acrossIndexOf(const Puzzle& puzzle, CellIndex cell) { return puzzle.wordIndexAt(Direction::across, cell); }

ClueIndex downIndexOf(const Puzzle& puzzle, CellIndex cell) { return puzzle.wordIndexAt(Direction::down, cell); }

int clueNumber(const Puzzle& puzzle, Direction direction, ClueIndex index) {
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  return index >= 1 && index <= static_cast<int>(words.size()) ? words[index - 1].number : 0;
}

void updateAcrossClueNumber(GameState& state, const ClueBook& book) {
  // Reads acrossIndex, so set that first. With index 0 the number still names an earlier clue; the
  // index, not the number, tells whether there is a word.
  if (showable(book.acrossClues, state.acrossIndex))
    state.acrossClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::across, state.acrossIndex));
}

void updateDownClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.downClues, state.downIndex))
    state.downClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::down, state.downIndex));
}

}  // namespace vanto
