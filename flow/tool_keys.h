// The solver's tools and the keys they are on: one table, read by the key
// loop to act, by the help screen to list them, and by the hosts for the
// page's buttons and the screen reader's words, so all of them say the same.
// Every key here is one that 1995 play never acted on; the keys that act
// only with the solver keys on (Enter, Backspace, Del, Tab, Ctrl+Z, Ctrl+Y)
// did nothing there either.
#pragma once

#include <span>
#include <string_view>

#include "platform/keyboard.h"

namespace vanto {

enum class Tool {
  help,
  checkSquare,
  checkWord,
  checkGrid,
  revealSquare,
  revealWord,
  revealGrid,
  clueList,
  solverKeys,
  pencil,
  undo,
  redo,
  nextWord,
  previousWord,
  turnDirection,
  eraseBack,
  eraseInPlace,
};

// When a key acts: always in play, or only while the solver keys are on.
enum class ToolWhen { always, solverKeysOn };

struct ToolKey {
  KeyCode code;          // what the key loop reads
  KeyPress press;        // the key a host presses for it (a page's button)
  std::string_view key;  // the key's name, as the help prints it
  Tool tool;
  ToolWhen when;
  std::string_view name;  // a button's label and the words a screen reader says
  std::string_view help;  // the help screen's line
};

// Every row, in the help's order. A tool may have more than one key; its
// first row is its button.
std::span<const ToolKey> toolKeys();

// The row that acts on a key, given whether the solver keys are on; none
// for a key no tool is on.
const ToolKey* toolForKey(KeyCode key, bool solverKeysOn);

}  // namespace vanto
