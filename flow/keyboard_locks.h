// Num Lock off and Caps Lock on for play, each only where needed, and back
// again at the end: what was changed is remembered and flipped back.
#pragma once

#include "platform/keyboard.h"
#include "puzzle/game_state.h"

namespace vanto {

void takeKeyboardLocks(GameState& state, Keyboard& keyboard);
void restoreKeyboardLocks(const GameState& state, Keyboard& keyboard);

}  // namespace vanto
