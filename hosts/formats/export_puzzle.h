// The built-in puzzle as other crossword players read it: an ipuz JSON text
// and an Across Lite .puz file. Pure builders; export_file.cpp writes them.
#pragma once

#include <string>
#include <vector>

namespace vanto {

struct NumberedClue {
  int number = 0;
  std::string text;
};

// Everything the two formats carry, read from the puzzle's constant tables.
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

std::string ipuzText(const PuzzleSheet& sheet);
// The bytes of a .puz file, checksums included.
std::string puzBytes(const PuzzleSheet& sheet);

}  // namespace vanto
