/*
 * Judges what may be entered in a square from that square's own solution. Capitals pass without a
 * look at the puzzle; other answer characters pass only where the solution holds something besides
 * capitals.
 */
#include "puzzle/answer_characters.h"

#include <algorithm>

namespace vanto {

bool answerHasSigns(const Puzzle& puzzle, CellIndex cell) {
  // Cells count from 1, so 0 and numbers past the last white square stop here, before the row and
  // column lookups.
  if (cell < 1 || cell > puzzle.whiteSquares()) return false;
  const std::string& answer = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell)).solution;
  return std::any_of(answer.begin(), answer.end(), [](char c) { return !CellEntry::isCapital(c); });
}

bool puzzleHasSigns(const Puzzle& puzzle) {
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell)
    if (answerHasSigns(puzzle, cell)) return true;
  return false;
}

bool squareTakes(const Puzzle& puzzle, CellIndex cell, char character) {
  if (CellEntry::isCapital(character)) return true;
  return CellEntry::isAnswerCharacter(character) && answerHasSigns(puzzle, cell);
}

bool squareTakes(const Puzzle& puzzle, CellIndex cell, const CellEntry& entry) {
  for (int k = 0; k < entry.size(); ++k)
    if (!squareTakes(puzzle, cell, entry.letterAt(k))) return false;
  return true;
}

}  // namespace vanto
