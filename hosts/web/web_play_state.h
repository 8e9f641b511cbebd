// What the page shows around the canvas, taken from the run in play: the
// puzzle's name, the grid's place in the frame and the cursor's square (for
// the phone layout that zooms on the grid), both clue lists with the words'
// letters so far (the clue bar and the clue list), and the keys the page
// offers on screen. Also the two things the page asks of the run: the cursor
// to a clue's word, and the game in play written to the saved-game folder at
// once when the tab is hidden or left.
#pragma once

#include <string>

#include "flow/program.h"

namespace vanto {

// The run in play as JSON (UTF-8): see web_play_state.cpp for its fields.
std::string playStateJson(const Program& program);

// The named keys the page shows on screen beside the letters and the tools'
// buttons, as JSON: {"keys":[{key, code, label, description, when}]}.
std::string screenKeysJson();

// The frame pixel a click would land on to put the cursor where a tap on the
// clue's word does: its first empty square, else its first square. None when
// the puzzle has no such word.
bool clueTarget(const Program& program, Direction direction, int number, int& x, int& y);

// Whether the run's phase keeps the game when the tab goes (play and the
// save prompt, as a session end keeps it).
bool keepsGameOnLeaving(const Program& program);

}  // namespace vanto
