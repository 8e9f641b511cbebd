// What the solver's tools keep beside the letters: each square's mark (a
// wrong letter found by a check, a revealed letter, a pencilled guess), the
// solver keys and the pencil, the direction of the current word, the steps
// that undo and redo take, the play time and what the screen shows of them.
// None of it changes a pixel until a tool's key is pressed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// How a square's letter stands: as typed, found wrong by a check (until it
// is changed), typed in by a reveal, or pencilled in as a guess.
enum class SquareMark : std::uint8_t { none, wrong, revealed, pencil };

// One step of undo: the squares it changed, each before and after, and the
// square the cursor stood on when it was made.
struct EditStep {
  struct Square {
    CellIndex cell = 0;
    CellEntry before;
    CellEntry after;
    SquareMark markBefore = SquareMark::none;
    SquareMark markAfter = SquareMark::none;
  };
  std::vector<Square> squares;
  CellIndex cursor = 0;
};

// What the side panel shows over its banner until a key.
enum class PanelNotice { none, message, celebration };

struct ToolState {
  explicit ToolState(int whiteSquares) : marks(static_cast<std::size_t>(whiteSquares) + 1) {}
  std::vector<SquareMark> marks;  // by cell; slot 0 unused
  bool solverKeys = false;        // typing moves on; Backspace, Del, Tab, Enter act
  bool pencil = false;            // typed letters are guesses
  Direction direction = Direction::across;
  std::vector<EditStep> undoSteps;
  std::vector<EditStep> redoSteps;
  bool used = false;                      // a tool's key was pressed in this game
  std::int64_t playTenths = 0;            // the timer: tenths of a second of play
  std::vector<CellIndex> wordMarksShown;  // the squares whose word mark is drawn
  PanelNotice notice = PanelNotice::none;
  std::string noticeWords;                        // the notice as the screen reader says it
  bool toldFull = false;                          // "the grid is full" was told for the grid as it stands
  bool celebrated = false;                        // the solved grid's banner was shown for the grid as it stands
  bool solved = false;                            // every square right and none pencilled: the timer stops
  Direction listedDirection = Direction::across;  // the clue chosen in the clue list
  int listedIndex = 0;
  std::vector<char> unlockedLetters;  // a locked puzzle's letters by cell, once found; empty: not searched
};

// Undo keeps this many steps; the oldest go first.
inline constexpr std::size_t kMostUndoSteps = 10000;

}  // namespace vanto
