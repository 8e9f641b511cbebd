// Gathers the built-in puzzle into the one sheet both file formats are
// written from.
#include "hosts/formats/export_puzzle.h"

#include "art/credits.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {

PuzzleSheet builtInPuzzleSheet() {
  const Puzzle& puzzle = builtInPuzzle();
  PuzzleSheet sheet;
  sheet.width = puzzle.width();
  sheet.height = puzzle.height();
  sheet.numbers.assign(puzzle.height(), std::vector<int>(puzzle.width(), 0));
  for (int row = 0; row < puzzle.height(); ++row) {
    std::string letters;
    for (int column = 0; column < puzzle.width(); ++column) {
      letters += puzzle.isBlock(row, column) ? std::string("#") : puzzle.square(row, column).solution;
      sheet.numbers[row][column] = puzzle.numberAt(row, column);
    }
    sheet.solutionRows.push_back(letters);
  }
  for (const PuzzleClue& clue : puzzle.clues(Direction::across)) sheet.across.push_back({clue.number, clue.text});
  for (const PuzzleClue& clue : puzzle.clues(Direction::down)) sheet.down.push_back({clue.number, clue.text});

  sheet.title = kPuzzleTitle;
  sheet.author = kAuthorName;
  sheet.copyright = kCopyrightNotice;
  sheet.publisher = kPublisherName;
  sheet.date = kPuzzleDate;
  sheet.notes = std::string(kPuzzleTitle) + ", " + std::string(kPuzzleDate) + ", " + std::string(kPublisherName) + ".";
  return sheet;
}

}  // namespace vanto
