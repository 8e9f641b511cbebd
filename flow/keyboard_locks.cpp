#include "flow/keyboard_locks.h"

namespace vanto {

void takeKeyboardLocks(RunState& run, Keyboard& keyboard) {
  // Each test reads the byte afresh and writes back only its own bit.
  std::uint8_t flags = keyboard.readKeyboardFlags();
  if (flags & kNumLockFlag) {
    run.numLockCleared = true;
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(flags ^ kNumLockFlag));
  }
  flags = keyboard.readKeyboardFlags();
  if (!(flags & kCapsLockFlag)) {
    run.capsLockSet = true;
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(flags | kCapsLockFlag));
  }
}

void restoreKeyboardLocks(const RunState& run, Keyboard& keyboard) {
  // Flipped, not set: a lock the player toggled during play ends the other way.
  if (run.numLockCleared) {
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(keyboard.readKeyboardFlags() ^ kNumLockFlag));
  }
  if (run.capsLockSet) {
    keyboard.writeKeyboardFlags(static_cast<std::uint8_t>(keyboard.readKeyboardFlags() ^ kCapsLockFlag));
  }
}

}  // namespace vanto
