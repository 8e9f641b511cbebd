// A puzzle as it goes on paper: its words, the grid square by square (blocks,
// squares outside the shape, numbers, circles, shading, bars and, for the
// solution, the letters) and the clues under their directions' headings. The
// PDF writer and the page's print style sheet lay out the same sheet, each
// in its own way, so the printed puzzle reads the same from both.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzle.h"

namespace vanto {

struct PrintSquare {
  bool block = false;    // black on paper
  bool omitted = false;  // outside the grid's shape: nothing is drawn
  int number = 0;        // 0 for none
  bool circled = false;
  bool shaded = false;
  // A thick bar on the square's right or lower edge (a barred grid's walls).
  bool barRight = false;
  bool barBelow = false;
  std::string solution;  // capitals, filled in only on a sheet with its solution

  friend bool operator==(const PrintSquare&, const PrintSquare&) = default;
};

struct PrintClue {
  int number = 0;
  std::string text;  // UTF-8

  friend bool operator==(const PrintClue&, const PrintClue&) = default;
};

struct PrintClueList {
  std::string heading;  // "Across", "Down"
  std::vector<PrintClue> clues;

  friend bool operator==(const PrintClueList&, const PrintClueList&) = default;
};

struct PrintSheet {
  std::string title;
  std::string byline;     // "By AUTHOR · DATE · PUBLISHER", what of it the puzzle has
  std::string copyright;  // at the foot of the page
  std::string notes;
  int width = 0;
  int height = 0;
  std::vector<PrintSquare> squares;  // row by row
  std::vector<PrintClueList> clueLists;
  bool withSolution = false;  // the filled grid follows on a page of its own

  const PrintSquare& square(int row, int column) const { return squares[row * width + column]; }
  friend bool operator==(const PrintSheet&, const PrintSheet&) = default;
};

enum class SolutionShown { no, yes };

// The sheet of a puzzle. A puzzle whose solution is locked gets no letters
// even when they are asked for.
PrintSheet printSheetOf(const Puzzle& puzzle, SolutionShown solution);

}  // namespace vanto
