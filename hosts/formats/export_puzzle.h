// The built-in puzzle as the crossword formats carry it: gathered from its
// constant tables into a sheet, and from the sheet into a Puzzle, which the
// writers of puzzle_file.h write like any other.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzle.h"

namespace vanto {

struct NumberedClue {
  int number = 0;
  std::string text;
};

// Everything the formats carry, read from the puzzle's constant tables.
struct PuzzleSheet {
  int width = 0;
  int height = 0;
  std::vector<std::string> solutionRows;  // one letter per square, '#' for black
  std::vector<std::vector<int>> numbers;  // clue number of each square, 0 for none
  std::vector<NumberedClue> across;       // in number order
  std::vector<NumberedClue> down;
  std::string title;
  std::string author;
  std::string copyright;
  std::string publisher;
  std::string date;  // as printed, "May 15, 1995"
  std::string notes;
};

PuzzleSheet builtInPuzzleSheet();
// The sheet as a puzzle value (the numbering comes from its pattern).
Puzzle puzzleOfSheet(const PuzzleSheet& sheet);
// The built-in puzzle as it is exported.
Puzzle builtInPuzzleForExport();

std::string ipuzText(const PuzzleSheet& sheet);
// The bytes of a .puz file, checksums included.
std::string puzBytes(const PuzzleSheet& sheet);

}  // namespace vanto
