// Num Lock and Caps Lock: taken for play where needed, flipped back at the end.
#include "flow/keyboard_locks.h"
#include "puzzle/builtin_puzzle.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

TEST(KeyboardLocks, EachStartStateIsRestoredAtTheEnd) {
  struct Case {
    std::uint8_t atStart;
    std::uint8_t duringPlay;
    bool numLockCleared;
    bool capsLockSet;
  };
  const std::uint8_t num = kNumLockFlag, caps = kCapsLockFlag, scroll = kScrollLockFlag;
  const Case cases[] = {
      {0, caps, false, true},
      {num, caps, true, true},
      {caps, caps, false, false},
      {std::uint8_t(num | caps), caps, true, false},
      {std::uint8_t(num | scroll), std::uint8_t(caps | scroll), true, true},  // other bits untouched
  };
  for (const Case& c : cases) {
    Keyboard keyboard;
    keyboard.writeKeyboardFlags(c.atStart);
    RunState state;
    takeKeyboardLocks(state, keyboard);
    EXPECT_EQ(keyboard.readKeyboardFlags(), c.duringPlay) << int(c.atStart);
    EXPECT_EQ(state.numLockCleared, c.numLockCleared);
    EXPECT_EQ(state.capsLockSet, c.capsLockSet);
    restoreKeyboardLocks(state, keyboard);
    EXPECT_EQ(keyboard.readKeyboardFlags(), c.atStart) << int(c.atStart);
  }
}

TEST(KeyboardLocks, ALockToggledDuringPlayEndsTheOtherWay) {
  Keyboard keyboard;
  keyboard.writeKeyboardFlags(kNumLockFlag);
  RunState state;
  takeKeyboardLocks(state, keyboard);
  keyboard.writeKeyboardFlags(keyboard.readKeyboardFlags() ^ kNumLockFlag);  // the player turns it on
  restoreKeyboardLocks(state, keyboard);
  EXPECT_EQ(keyboard.readKeyboardFlags(), 0);  // the flip turns it off
}

TEST(KeyboardLocks, UntakenLocksAreLeftAlone) {
  Keyboard keyboard;
  keyboard.writeKeyboardFlags(kNumLockFlag);
  const RunState state;  // the title's Esc: nothing was taken
  restoreKeyboardLocks(state, keyboard);
  EXPECT_EQ(keyboard.readKeyboardFlags(), kNumLockFlag);
}

}  // namespace
}  // namespace vanto
