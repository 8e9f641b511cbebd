// Filling the clue book from the puzzle, and which clue each square belongs
// to: the puzzle numbers its words once, when it is made, and everything here
// reads those numbers.
#include "puzzle/clue_book.h"

#include <algorithm>
#include <string_view>

#include "platform/code_page_437.h"

namespace vanto {
namespace {

bool showable(const std::vector<std::string>& clues, ClueIndex index) {
  return index >= 1 && index < static_cast<int>(clues.size());
}

// The rows of each clue as the wide boxes show them.
std::vector<std::vector<std::string>> boxedRows(const std::vector<std::string>& clues, std::size_t boxRows) {
  std::vector<std::vector<std::string>> rows(clues.size());
  for (std::size_t index = 1; index < clues.size(); ++index) {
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
  for (std::size_t i = 0; i < words.size(); ++i) texts[i + 1] = toCodePage437(puzzle.clue(direction, words[i].number));
}

void fillLabels(std::vector<std::string>& labels, const Puzzle& puzzle, Direction direction) {
  labels = emptyTexts(puzzle, direction);
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (const PuzzleClue& clue : puzzle.clues(direction)) {
      if (clue.number != words[i].number || clue.label.empty()) continue;
      labels[i + 1] = toCodePage437(clue.label);
      break;
    }
  }
}

// The clues of a direction that number none of its words, in the order read.
std::vector<const PuzzleClue*> looseClues(const Puzzle& puzzle, Direction direction) {
  std::vector<bool> numbered;  // by number: a word has it
  for (const PuzzleWord& word : puzzle.words(direction)) {
    numbered.resize(std::max(numbered.size(), static_cast<std::size_t>(word.number) + 1));
    numbered[static_cast<std::size_t>(word.number)] = true;
  }
  std::vector<const PuzzleClue*> loose;
  for (const PuzzleClue& clue : puzzle.clues(direction)) {
    const auto number = static_cast<std::size_t>(clue.number);
    if (clue.number <= 0 || number >= numbered.size() || !numbered[number]) loose.push_back(&clue);
  }
  return loose;
}

std::vector<ClueBook::LoosePage> loosePages(const Puzzle& puzzle, Direction direction, std::size_t boxRows) {
  std::vector<ClueBook::LoosePage> pages;
  for (const PuzzleClue* clue : looseClues(puzzle, direction)) {
    const std::vector<std::string> rows = wrapClue(toCodePage437(clue->text), kClueLinePlaces - 1);
    for (std::size_t first = 0; first < rows.size(); first += boxRows) {
      ClueBook::LoosePage page;
      page.label = first == 0 ? toCodePage437(clue->label) : std::string();
      page.rows.assign(rows.begin() + static_cast<std::ptrdiff_t>(first),
                       rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), first + boxRows)));
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

}  // namespace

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
  for (const Direction direction : {Direction::across, Direction::down}) {
    for (const PuzzleClue* clue : looseClues(*book.puzzle, direction)) {
      if (toCodePage437(clue->label).size() > 2) book.numberPlaces = 3;
      if (wrapClue(toCodePage437(clue->text), kClueLinePlaces - 1).size() > 1) book.linesPerClue = 2;
    }
  }
  book.acrossLoose = loosePages(*book.puzzle, Direction::across, book.boxRows());
  book.downLoose = loosePages(*book.puzzle, Direction::down, book.boxRows());
  book.acrossRows.clear();
  book.downRows.clear();
  if (book.wideBoxes()) {
    book.acrossRows = boxedRows(book.acrossClues, book.boxRows());
    book.downRows = boxedRows(book.downClues, book.boxRows());
  }
}

std::vector<std::string> wrapClue(const std::string& clue, std::size_t places) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  // Each character is looked at once, so a clue of megabytes wraps as fast
  // as it is read, and wrapping stops a row past the most that is kept.
  const auto over = [&lines] { return lines.size() > kMostClueRows; };
  while (at < clue.size() && !over()) {
    std::size_t end = clue.find(' ', at);
    if (end == std::string::npos) end = clue.size();
    std::string_view word(clue.data() + at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > places) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > places && !over()) {  // a word longer than a row is broken
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.emplace_back(word.substr(0, places));
      word.remove_prefix(places);
    }
    if (over()) break;
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  if (lines.size() > kMostClueRows) {
    lines.resize(kMostClueRows);
    std::string& last = lines.back();
    last.resize(std::min(last.size(), places - std::min(places, kMoreMarker.size())));
    last += kMoreMarker;
  }
  return lines;
}

ClueIndex acrossIndexOf(const Puzzle& puzzle, CellIndex cell) { return puzzle.wordIndexAt(Direction::across, cell); }

ClueIndex downIndexOf(const Puzzle& puzzle, CellIndex cell) { return puzzle.wordIndexAt(Direction::down, cell); }

int clueNumber(const Puzzle& puzzle, Direction direction, ClueIndex index) {
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  return index >= 1 && index <= static_cast<int>(words.size()) ? words[index - 1].number : 0;
}

void updateAcrossClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.acrossClues, state.acrossIndex))
    state.acrossClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::across, state.acrossIndex));
}

void updateDownClueNumber(GameState& state, const ClueBook& book) {
  if (showable(book.downClues, state.downIndex))
    state.downClueNumber = static_cast<std::int16_t>(clueNumber(*book.puzzle, Direction::down, state.downIndex));
}

}  // namespace vanto
