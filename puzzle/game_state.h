// The one play-state record of a run. Every phase reads and updates it; it is
// created before the title and lives until the program ends.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/cell_entry.h"

namespace vanto {

using CellIndex = int;  // 1..125, white squares in reading order
using ClueIndex = int;  // 0..29, 0: no clue in that direction

inline constexpr int kWhiteSquares = 125;
inline constexpr int kCluesPerDirection = 29;

struct GameState {
  std::array<CellEntry, kWhiteSquares + 1> cellEntries{};  // slot 0 unused
  CellIndex cursorCell = 1;
  std::int16_t cursorX = 69;  // the anchor of square 1
  std::int16_t cursorY = 35;
  ClueIndex acrossIndex = 1;
  ClueIndex downIndex = 1;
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
