// What a run keeps beside the game itself: the flags of its phases, the
// keyboard locks it changed, the error its trap last caught, and what the
// clue lines show. None of it is part of a saved game.
#pragma once

#include <string>

#include "puzzle/game_state.h"

namespace vanto {

// What one clue line last printed, and where printing it left the text
// cursor, so that a line asked for again with the same clue need not be
// printed again.
struct ShownClueLine {
  bool known = false;  // false: something else may have printed over it
  ClueIndex index = 0;
  int number = 0;
  int page = 0;
  int endRow = 0;
  int endColumn = 0;
};

struct RunState {
  bool cluesFollowCursor = false;  // placing the cursor also looks up and shows its clues
  int cluePage = 0;                // which two rows of a long clue the wide clue boxes show
  bool numLockCleared = false;     // Num Lock was on at the start and is switched off
  bool capsLockSet = false;        // Caps Lock was off at the start and is switched on
  int lastError = 0;               // the number the error trap caught last
  int savedCursorCell = 0;         // the cursor square read from the saved game
  bool fileHasProgress = false;    // the saved game held a letter
  bool resumed = false;            // play continues the saved game
  bool quitRequested = false;      // Esc in the key loop
  ShownClueLine acrossLine;
  ShownClueLine downLine;
  std::string squareEntry;  // what the clue boxes' bottom edge shows of the cursor square; empty: the plain edge
};

}  // namespace vanto
