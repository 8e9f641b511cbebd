// The one play-state record of a run. Every phase reads and updates it; it is
// created before the title and lives until the program ends.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/cell_entry.h"

namespace vanto {

using CellIndex = int;  // 1.., white squares in reading order
using ClueIndex = int;  // 0.., 0: no clue in that direction

struct GameState {
  // Puzzle #14 has 125 white squares; its anchor of square 1 is (69, 35).
  GameState() : GameState(125) {}
  explicit GameState(int whiteSquares) : cellEntries(static_cast<std::size_t>(whiteSquares) + 1) {}
  std::vector<CellEntry> cellEntries;  // one per white square; slot 0 unused
  CellIndex cursorCell = 1;
  std::int16_t cursorX = 69;  // the anchor of square 1
  std::int16_t cursorY = 35;
  ClueIndex acrossIndex = 1;
  ClueIndex downIndex = 1;
  std::int16_t acrossClueNumber = 1;  // the numbers of clue 1 in each direction
  std::int16_t downClueNumber = 1;
  int cluesFollowCursor = 0;
  int numLockCleared = 0;
  int capsLockSet = 0;
  int lastError = 0;
  int savedCursorCell = 0;
  int fileHasProgress = 0;
  int resumed = 0;
  int quitRequested = 0;
};

}  // namespace vanto
