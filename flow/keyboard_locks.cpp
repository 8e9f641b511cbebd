#include "flow/keyboard_locks.h"

namespace vanto {

void takeKeyboardLocks(GameState& state, Keyboard& keyboard) {
  // Each test reads the byte afresh and writes back only its own bit.
  std::uint8_t flags = keyboard.readKeyboardFlags();
  if (flags & kNumLockFlag) {
    state.numLockCleared = true;
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(flags ^ kNumLockFlag));
  }
  flags = keyboard.readKeyboardFlags();
  if (!(flags & kCapsLockFlag)) {
    state.capsLockSet = true;
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(flags | kCapsLockFlag));
  }
}

void restoreKeyboardLocks(const GameState& state, Keyboard& keyboard) {
  // Flipped, not set: a lock the player toggled during play ends the other way.
  if (state.numLockCleared) {
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(keyboard.readKeyboardFlags() ^ kNumLockFlag));
  }
  if (state.capsLockSet) {
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(keyboard.readKeyboardFlags() ^ kCapsLockFlag));
  }
}

}  // namespace vanto
