// The clue book of the puzzle in play: the clue texts of both directions as
// the clue lines print them, which clue each square belongs to, and the rows
// a long clue is broken into. A ClueIndex counts a direction's words in
// number order from 1; 0 stands for no word. Printing the clue lines is
// flow/clue_lines'.
#pragma once

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

inline constexpr std::size_t kClueLinePlaces = 32;

struct ClueBook {
  // Slot 0 and every text empty until the book is filled.
  explicit ClueBook(const Puzzle& played);
  const Puzzle* puzzle;
  std::vector<std::string> acrossClues;  // code page 437
  std::vector<std::string> downClues;
  // Each clue's label as its file prints it ("2-3", "F-7"), code page 437;
  // empty where the clue goes by its number.
  std::vector<std::string> acrossLabels;
  std::vector<std::string> downLabels;
  // What the boxes need (set when the book is filled): two rows for a clue
  // longer than its line, three places for a number past 99 or a label of
  // three characters.
  int linesPerClue = 1;
  int numberPlaces = 2;
  bool wideBoxes() const { return linesPerClue > 1 || numberPlaces > 2; }
  // With wide boxes, each clue broken into the rows the boxes show (slot 0
  // empty): rows of kClueLinePlaces, or of one place fewer, leaving room for
  // the marker of more, when the clue has more rows than its box.
  std::vector<std::vector<std::string>> acrossRows;
  std::vector<std::vector<std::string>> downRows;
  std::size_t boxRows() const { return linesPerClue > 1 ? 2 : 1; }
};

// A clue broken at blanks into rows of at most `places` characters.
std::vector<std::string> wrapClue(const std::string& clue, std::size_t places);

void fillClueBook(ClueBook& book);
ClueIndex acrossIndexOf(const Puzzle& puzzle, CellIndex cell);
ClueIndex downIndexOf(const Puzzle& puzzle, CellIndex cell);
// The printed number of a clue; 0 for an index outside the direction's words.
int clueNumber(const Puzzle& puzzle, Direction direction, ClueIndex index);
// For an index outside the direction's clues the number is kept.
void updateAcrossClueNumber(GameState& state, const ClueBook& book);
void updateDownClueNumber(GameState& state, const ClueBook& book);

}  // namespace vanto
