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
  explicit GameState(int whiteSquares) : cellEntries(static_cast<std::size_t>(whiteSquares) + 1) {}
  std::vector<CellEntry> cellEntries;  // one per white square; slot 0 unused
  CellIndex cursorCell = 1;
  std::int16_t cursorX = 0;  // the cursor square's anchor, set as the cursor is placed
  std::int16_t cursorY = 0;
  ClueIndex acrossIndex = 1;
  ClueIndex downIndex = 1;
  int cluePage = 0;                   // which two rows of a long clue the wide clue boxes show
  std::int16_t acrossClueNumber = 1;  // the numbers of clue 1 in each direction
  std::int16_t downClueNumber = 1;
  bool cluesFollowCursor = false;
  bool numLockCleared = false;
  bool capsLockSet = false;
  int lastError = 0;
  int savedCursorCell = 0;
  bool fileHasProgress = false;
  bool resumed = false;
  bool quitRequested = false;
};

}  // namespace vanto
