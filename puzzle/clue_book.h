// The clue book of the puzzle in play: the clue texts of both directions as
// the clue lines print them, which clue each square belongs to, and the two
// clue lines below the grid. A ClueIndex counts a direction's words in number
// order from 1; 0 stands for no word.
#pragma once

#include <string>
#include <vector>

#include "platform/textlayer.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

struct ClueBook {
  // Slot 0 and every text empty until the book is filled.
  explicit ClueBook(const Puzzle& played);
  const Puzzle* puzzle;
  std::vector<std::string> acrossClues;  // code page 437
  std::vector<std::string> downClues;
  // What the boxes need (set when the book is filled): two rows for a clue
  // longer than its line, three places for a number past 99.
  int linesPerClue = 1;
  int numberPlaces = 2;
  bool wideBoxes() const { return linesPerClue > 1 || numberPlaces > 2; }
};

inline constexpr std::size_t kClueLinePlaces = 32;

// A clue broken at blanks into rows of at most `places` characters.
std::vector<std::string> wrapClue(const std::string& clue, std::size_t places);

void fillClueBook(ClueBook& book);
ClueIndex acrossIndexOf(const Puzzle& puzzle, CellIndex cell);
ClueIndex downIndexOf(const Puzzle& puzzle, CellIndex cell);
// The printed number of a clue; 0 for an index outside the direction's words.
int clueNumber(const Puzzle& puzzle, Direction direction, ClueIndex index);
void updateAcrossClueNumber(GameState& state, const ClueBook& book);
void updateDownClueNumber(GameState& state, const ClueBook& book);
void showAcrossClue(const GameState& state, const ClueBook& book, TextLayer& text);
void showDownClue(const GameState& state, const ClueBook& book, TextLayer& text);
void refreshClueLines(GameState& state, const ClueBook& book, TextLayer& text);

}  // namespace vanto
