// The game in play: the player's letters, the cursor square with its anchor
// point, and the clues that belong to it. It is created before the title and
// lives until the program ends; what a run keeps beside it (its phases' flags,
// the keyboard locks, what the screen shows) is the program's.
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
  std::int16_t acrossClueNumber = 1;  // the numbers of clue 1 in each direction
  std::int16_t downClueNumber = 1;
};

}  // namespace vanto
