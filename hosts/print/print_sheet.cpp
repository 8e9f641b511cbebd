// The sheet is read from the Puzzle value alone, so every puzzle prints the
// same way whatever file it came from.
#include "hosts/print/print_sheet.h"

namespace vanto {

namespace {

std::string bylineOf(const PuzzleWords& words) {
  std::string byline;
  auto add = [&byline](const std::string& part) {
    if (part.empty()) return;
    if (!byline.empty()) byline += " \u00b7 ";
    byline += part;
  };
  add(words.author.empty() ? std::string() : "By " + words.author);
  add(words.date);
  add(words.publisher);
  return byline;
}

PrintClueList clueListOf(const Puzzle& puzzle, Direction direction) {
  PrintClueList list{direction == Direction::across ? "Across" : "Down", {}};
  // Every word of the grid gets its line, one the file gave no clue for too.
  for (const PuzzleWord& word : puzzle.words(direction))
    list.clues.push_back({word.number, puzzle.clue(direction, word.number)});
  return list;
}

}  // namespace

PrintSheet printSheetOf(const Puzzle& puzzle, SolutionShown solution) {
  PrintSheet sheet;
  const PuzzleWords& words = puzzle.text();
  sheet.title = words.title;
  sheet.byline = bylineOf(words);
  sheet.copyright = words.copyright;
  sheet.notes = words.notes;
  sheet.width = puzzle.width();
  sheet.height = puzzle.height();
  sheet.withSolution = solution == SolutionShown::yes && !puzzle.solutionLocked();
  // Both drawings of the sheet draw the bars a square has.
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      PrintSquare printed;
      printed.block = square.block && !square.omitted;
      printed.omitted = square.omitted;
      printed.number = puzzle.numberAt(row, column);
      printed.circled = square.circled;
      printed.shaded = square.shaded;
      printed.barRight = square.barRight;
      printed.barBelow = square.barBelow;
      if (sheet.withSolution && !square.block) printed.solution = square.solution;
      sheet.squares.push_back(std::move(printed));
    }
  }
  sheet.clueLists = {clueListOf(puzzle, Direction::across), clueListOf(puzzle, Direction::down)};
  return sheet;
}

}  // namespace vanto
