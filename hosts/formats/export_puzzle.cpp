// Gathers the built-in puzzle into the one sheet the exports are made from
// (its notes are the series' line, as the exports have always carried), and
// from it into the puzzle value the file formats are written from.
#include "hosts/formats/export_puzzle.h"

#include "hosts/formats/puzzle_file.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/credits.h"

namespace vanto {

PuzzleSheet builtInPuzzleSheet() {
  const Puzzle& puzzle = builtInPuzzle();
  PuzzleSheet sheet;
  sheet.width = puzzle.width();
  sheet.height = puzzle.height();
  // Sized before the loop because the numbers are stored by index, while the letters are appended.
  sheet.numbers.assign(puzzle.height(), std::vector<int>(puzzle.width(), 0));
  for (int row = 0; row < puzzle.height(); ++row) {
    std::string letters;
    for (int column = 0; column < puzzle.width(); ++column) {
      // The explicit string gives both arms of the choice one type. Readers of the sheet take one
      // char per column, so a solution of two letters would shift the rest of its row.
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

// The sheet's clue numbers for squares are not copied: only the blocks, letters and clues go into
// the draft. Squares are appended row by row, so in a sheet 15 wide the first square of the second
// row is at index 15.
Puzzle puzzleOfSheet(const PuzzleSheet& sheet) {
  PuzzleDraft draft;
  draft.width = sheet.width;
  draft.height = sheet.height;
  for (const std::string& row : sheet.solutionRows) {
    for (const char letter : row) {
      PuzzleSquare square;
      square.block = letter == '#';
      if (!square.block) square.solution = std::string(1, letter);
      draft.squares.push_back(square);
    }
  }
  for (const NumberedClue& clue : sheet.across) draft.across.push_back({clue.number, clue.text});
  for (const NumberedClue& clue : sheet.down) draft.down.push_back({clue.number, clue.text});
  // Filled by position with six strings, so two swapped entries would still compile and put a text
  // in the wrong field.
  draft.words = {sheet.title, sheet.author, sheet.copyright, sheet.publisher, sheet.date, sheet.notes};
  // The result is dereferenced without a test, so the sheet must describe a puzzle that
  // Puzzle::make accepts.
  return *Puzzle::make(std::move(draft)).puzzle;
}

// Going through the sheet, instead of returning builtInPuzzle() itself, is what gives the exported
// puzzle the notes composed above.
Puzzle builtInPuzzleForExport() { return puzzleOfSheet(builtInPuzzleSheet()); }

std::string ipuzText(const PuzzleSheet& sheet) { return ipuzFile(puzzleOfSheet(sheet)); }

std::string puzBytes(const PuzzleSheet& sheet) { return puzFile(puzzleOfSheet(sheet)); }

}  // namespace vanto
