// Gathers the puzzle from the grid, clue and solution tables into the one
// sheet, and from it into the puzzle value the file formats are written from.
#include "hosts/formats/export_puzzle.h"

#include "art/credits.h"
#include "hosts/formats/puzzle_file.h"
#include "puzzle/clue_book.h"
#include "puzzle/grid_layout.h"
#include "puzzle/solution.h"

namespace vanto {

namespace {

void numberWordStart(PuzzleSheet& sheet, CellIndex cell, int number) {
  sheet.numbers[rowOf(cell)][columnOf(cell)] = number;
}

}  // namespace

PuzzleSheet builtInPuzzleSheet() {
  PuzzleSheet sheet;
  sheet.width = kGridSize;
  sheet.height = kGridSize;
  sheet.numbers.assign(kGridSize, std::vector<int>(kGridSize, 0));
  for (int row = 0; row < kGridSize; ++row) {
    std::string letters;
    for (int column = 0; column < kGridSize; ++column) {
      letters += isBlack(row, column) ? '#' : solutionLetter(cellAt(row, column));
    }
    sheet.solutionRows.push_back(letters);
  }

  ClueBook book;
  fillClueBook(book);
  for (ClueIndex index = 1; index <= kCluesPerDirection; ++index) {
    numberWordStart(sheet, kAcrossWordStarts[index], kAcrossClueNumbers[index]);
    numberWordStart(sheet, kDownWordStarts[index], kDownClueNumbers[index]);
    sheet.across.push_back({kAcrossClueNumbers[index], book.acrossClues[index]});
    sheet.down.push_back({kDownClueNumbers[index], book.downClues[index]});
  }

  sheet.title = kPuzzleTitle;
  sheet.author = kAuthorName;
  sheet.copyright = kCopyrightNotice;
  sheet.publisher = kPublisherName;
  sheet.date = kPuzzleDate;
  sheet.notes = std::string(kPuzzleTitle) + ", " + std::string(kPuzzleDate) + ", " + std::string(kPublisherName) + ".";
  return sheet;
}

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
  draft.words = {sheet.title, sheet.author, sheet.copyright, sheet.publisher, sheet.date, sheet.notes};
  return *Puzzle::make(std::move(draft)).puzzle;
}

Puzzle builtInPuzzle() { return puzzleOfSheet(builtInPuzzleSheet()); }

std::string ipuzText(const PuzzleSheet& sheet) { return ipuzFile(puzzleOfSheet(sheet)); }

std::string puzBytes(const PuzzleSheet& sheet) { return puzFile(puzzleOfSheet(sheet)); }

}  // namespace vanto
