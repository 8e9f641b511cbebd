// Num Lock off and Caps Lock on for play, each only where needed, and back
// again at the end: what was changed is remembered and flipped back.
#pragma once

#include "flow/run_state.h"
#include "platform/keyboard.h"

namespace vanto {

void takeKeyboardLocks(RunState& run, Keyboard& keyboard);
void restoreKeyboardLocks(const RunState& run, Keyboard& keyboard);

}  // namespace vanto
