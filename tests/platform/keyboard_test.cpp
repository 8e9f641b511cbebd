// Key translation as a table of presses under both locks, and the queue with
// its poll and the two waits, fed by a scripted source.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vanto {
namespace {

// Keys are compared as the bytes they stand for.
std::string twoByte(int scanCode) { return {'\0', static_cast<char>(scanCode)}; }
std::string oneByte(int code) { return std::string(1, static_cast<char>(code)); }

KeyPress letter(char c) { return {.key = Key::letter, .character = c}; }
KeyPress key(Key k) { return {.key = k}; }
// Takes the press by value, so the caller's press stays as it was and the modifier helpers can
// wrap one another or a braced press.
KeyPress shifted(KeyPress p) {
  p.shift = true;
  return p;
}
KeyPress ctrl(KeyPress p) {
  p.ctrl = true;
  return p;
}
KeyPress alt(KeyPress p) {
  p.alt = true;
  return p;
}

constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kNum = kNumLockFlag;
constexpr std::uint8_t kCaps = kCapsLockFlag;
constexpr std::uint8_t kBoth = kNumLockFlag | kCapsLockFlag;

struct TranslationCase {
  const char* name;
  KeyPress press;
  // Lock state before the press, and also what the test expects to find after it, so the lock keys
  // themselves cannot be rows of this table.
  std::uint8_t flags;
  // A std::string and not a C string, because a two-byte code starts with a zero byte that would
  // end a C string at once.
  std::string expected;
  // The case's name stands for it in test names and messages.
  friend void PrintTo(const TranslationCase& c, std::ostream* out) { *out << c.name; }
};

class TranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TranslationTest, GivesThePcKeyCode) {
  const TranslationCase& c = GetParam();
  // translateKey takes the flags by reference and may change them, while the parameter is const,
  // so the press works on a copy that is compared afterwards.
  std::uint8_t flags = c.flags;
  EXPECT_EQ(translateKey(c.press, flags).bytes(), c.expected);
  EXPECT_EQ(flags, c.flags);  // only the lock keys change the flags
}

// The rows pair presses with lock states so that a wrong rule shows up by name. Shift and Caps
// Lock cancel out: both_shift_k gives a small k. Ctrl with a letter gives its place in the
// alphabet, 1 for a and 26 for z, and ctrl_a shows that Caps Lock does not matter. Alt with a
// letter gives zero and a scan code, 30 for a. A keypad key without Num Lock gives the code of its
// cursor key, so kp8_off and up both expect 0,72.
INSTANTIATE_TEST_SUITE_P(
    Keys, TranslationTest,
    ::testing::Values(
        // Letters: Shift xor Caps Lock; Num Lock has no say.
        TranslationCase{"a", letter('a'), kNone, "a"}, TranslationCase{"shift_a", shifted(letter('a')), kNone, "A"},
        TranslationCase{"caps_a", letter('a'), kCaps, "A"},
        TranslationCase{"caps_shift_a", shifted(letter('a')), kCaps, "a"},
        TranslationCase{"num_z", letter('z'), kNum, "z"},
        TranslationCase{"both_shift_k", shifted(letter('k')), kBoth, "k"},
        TranslationCase{"ctrl_a", ctrl(letter('a')), kCaps, oneByte(1)},
        TranslationCase{"ctrl_z", ctrl(letter('z')), kNone, oneByte(26)},
        TranslationCase{"alt_a", alt(letter('a')), kNone, twoByte(30)},
        TranslationCase{"alt_m_caps", alt(letter('m')), kCaps, twoByte(50)},
        // Characters as typed.
        TranslationCase{"backslash", {.key = Key::character, .character = '\\'}, kCaps, "\\"},
        TranslationCase{"slash", {.key = Key::character, .character = '/'}, kNone, "/"},
        TranslationCase{"digit", {.key = Key::character, .character = '7'}, kNum, "7"},
        TranslationCase{"cp437", {.key = Key::character, .character = '\x82'}, kNone, "\x82"},
        TranslationCase{"ctrl_bracket", ctrl({.key = Key::character, .character = '['}), kNone, oneByte(27)},
        TranslationCase{"ctrl_2", ctrl({.key = Key::character, .character = '2'}), kNone, twoByte(3)},
        TranslationCase{"alt_comma", alt({.key = Key::character, .character = ','}), kNone, ""},
        // Keys with a character of their own.
        TranslationCase{"space", key(Key::space), kNone, " "},
        TranslationCase{"enter", key(Key::enter), kBoth, oneByte(13)},
        TranslationCase{"escape", key(Key::escape), kNone, oneByte(27)},
        TranslationCase{"backspace", key(Key::backspace), kNone, oneByte(8)},
        TranslationCase{"tab", key(Key::tab), kNone, oneByte(9)},
        TranslationCase{"shift_tab", shifted(key(Key::tab)), kNone, twoByte(15)},
        // The cursor block, unaffected by Num Lock.
        TranslationCase{"up", key(Key::up), kNone, twoByte(72)},
        TranslationCase{"up_num", key(Key::up), kNum, twoByte(72)},
        TranslationCase{"down", key(Key::down), kBoth, twoByte(80)},
        TranslationCase{"left", key(Key::left), kNone, twoByte(75)},
        TranslationCase{"right", key(Key::right), kNone, twoByte(77)},
        TranslationCase{"home", key(Key::home), kNone, twoByte(71)},
        TranslationCase{"end", key(Key::end), kNone, twoByte(79)},
        TranslationCase{"pgup", key(Key::pageUp), kNone, twoByte(73)},
        TranslationCase{"pgdn", key(Key::pageDown), kNone, twoByte(81)},
        TranslationCase{"ins", key(Key::insert), kNone, twoByte(82)},
        TranslationCase{"del", key(Key::del), kNone, twoByte(83)},
        TranslationCase{"ctrl_left", ctrl(key(Key::left)), kNone, twoByte(115)},
        TranslationCase{"ctrl_right", ctrl(key(Key::right)), kNone, twoByte(116)},
        // Function keys.
        TranslationCase{"f1", key(Key::f1), kNone, twoByte(59)},
        TranslationCase{"f10", key(Key::f10), kNum, twoByte(68)},
        TranslationCase{"f11", key(Key::f11), kNone, twoByte(133)},
        TranslationCase{"f12", key(Key::f12), kNone, twoByte(134)},
        // The keypad: digits with Num Lock, the cursor keys without.
        TranslationCase{"kp8_off", key(Key::keypad8), kNone, twoByte(72)},
        TranslationCase{"kp8_caps", key(Key::keypad8), kCaps, twoByte(72)},
        TranslationCase{"kp8_on", key(Key::keypad8), kNum, "8"},
        TranslationCase{"kp2_off", key(Key::keypad2), kNone, twoByte(80)},
        TranslationCase{"kp2_on", key(Key::keypad2), kBoth, "2"},
        TranslationCase{"kp4_off", key(Key::keypad4), kNone, twoByte(75)},
        TranslationCase{"kp6_off", key(Key::keypad6), kNone, twoByte(77)},
        TranslationCase{"kp7_off", key(Key::keypad7), kNone, twoByte(71)},
        TranslationCase{"kp1_off", key(Key::keypad1), kNone, twoByte(79)},
        TranslationCase{"kp9_off", key(Key::keypad9), kNone, twoByte(73)},
        TranslationCase{"kp3_off", key(Key::keypad3), kNone, twoByte(81)},
        TranslationCase{"kp0_off", key(Key::keypad0), kNone, twoByte(82)},
        TranslationCase{"kp0_on", key(Key::keypad0), kNum, "0"},
        TranslationCase{"kp5_off", key(Key::keypad5), kNone, ""},
        TranslationCase{"kp5_on", key(Key::keypad5), kNum, "5"},
        TranslationCase{"kpperiod_off", key(Key::keypadPeriod), kNone, twoByte(83)},
        TranslationCase{"kpperiod_on", key(Key::keypadPeriod), kNum, "."},
        TranslationCase{"ctrl_kp4_off", ctrl(key(Key::keypad4)), kNone, twoByte(115)},
        // Codes typed with Alt on the keypad: one byte, 128 included.
        TranslationCase{"alt_1", {.key = Key::altCode, .code = 1}, kNone, oneByte(1)},
        TranslationCase{"alt_128", {.key = Key::altCode, .code = 128}, kNone, oneByte(128)},
        TranslationCase{"alt_255", {.key = Key::altCode, .code = 255}, kNum, oneByte(255)},
        TranslationCase{"alt_0", {.key = Key::altCode, .code = 0}, kNone, ""},
        TranslationCase{"alt_256", {.key = Key::altCode, .code = 256}, kNone, ""}));

TEST(LockKeysTest, ToggleTheirFlagAndGiveNoCode) {
  // Starts with an unrelated bit set, so that a lock key which overwrote the flags byte instead of
  // toggling its own bit would be caught.
  std::uint8_t flags = kInsertFlag;
  EXPECT_EQ(translateKey(key(Key::numLock), flags).bytes(), "");
  EXPECT_EQ(flags, kInsertFlag | kNumLockFlag);
  EXPECT_EQ(translateKey(key(Key::capsLock), flags).bytes(), "");
  EXPECT_EQ(flags, kInsertFlag | kNumLockFlag | kCapsLockFlag);
  EXPECT_EQ(translateKey(key(Key::numLock), flags).bytes(), "");
  EXPECT_EQ(flags, kInsertFlag | kCapsLockFlag);
}

// Hands over its presses one at a time, as a host would when asked.
class ScriptedSource : public KeySource {
 public:
  explicit ScriptedSource(std::vector<KeyPress> presses) : presses_(std::move(presses)) {}
  // Counts the request before looking at the script, so a call that has nothing to hand over still
  // shows in pendingCalls. At most one press goes out per call.
  void deliverPending(Keyboard& keyboard) override {
    ++pendingCalls;
    if (next_ < presses_.size()) keyboard.press(presses_[next_++]);
  }
  // A waiting keyboard relies on getting a press from this call. With the script used up it
  // throws, which ends the test with a message where a wait that kept asking would hang.
  void deliverAtLeastOne(Keyboard& keyboard) override {
    ++waitCalls;
    if (next_ >= presses_.size()) throw std::runtime_error("waited past the script");
    keyboard.press(presses_[next_++]);
  }
  int pendingCalls = 0;
  int waitCalls = 0;

 private:
  std::vector<KeyPress> presses_;
  // Index of the next press to hand over, shared by both delivery calls, so the script goes on in
  // order whichever of them is used.
  std::size_t next_ = 0;
};

TEST(KeyboardTest, PollWithNothingPendingGivesTheEmptyText) {
  Keyboard keyboard;
  EXPECT_EQ(keyboard.pollKey().bytes(), "");
  EXPECT_TRUE(keyboard.pollKey().upperCased().empty());
  EXPECT_EQ(keyboard.waitKey().bytes(), "");  // no source: nothing can arrive
}

TEST(KeyboardTest, PollTakesTheOldestAndAsksTheSourceOnlyWhenEmpty) {
  Keyboard keyboard;
  ScriptedSource source({letter('q')});
  keyboard.connect(&source);
  keyboard.press(key(Key::up));
  keyboard.press(letter('x'));
  EXPECT_EQ(keyboard.pollKey().bytes(), twoByte(72));
  EXPECT_EQ(keyboard.pollKey().bytes(), "x");
  EXPECT_EQ(source.pendingCalls, 0);
  // Up and x came from the queue. Now it is empty, so this poll asks the source, which presses q,
  // and returns that key in the same call.
  EXPECT_EQ(keyboard.pollKey().bytes(), "q");
  EXPECT_EQ(keyboard.pollKey().bytes(), "");
  EXPECT_EQ(source.pendingCalls, 2);
}

TEST(KeyboardTest, QueueHoldsFifteenKeysAndLosesLaterPresses) {
  Keyboard keyboard;
  for (char c = 'a'; c <= 'q'; ++c) keyboard.press(letter(c));  // 17 presses
  EXPECT_EQ(keyboard.pending(), 15u);
  std::string read;
  // An empty key means the queue has run dry, and there is no source to refill it, so the loop
  // reads exactly what was kept.
  for (KeyCode k = keyboard.pollKey(); !k.empty(); k = keyboard.pollKey()) read += k.bytes();
  // The first fifteen survive in order; p and q, pressed when the queue was full, are dropped and
  // do not push out older keys.
  EXPECT_EQ(read, "abcdefghijklmno");
}

// waitKey consumes two-byte keys on the way to a character. It drops the queued left arrow, asks
// the source and gets Home, drops that too, and asks again for y, hence two wait calls.
TEST(KeyboardTest, WaitKeySkipsKeysWithoutACharacter) {
  Keyboard keyboard;
  ScriptedSource source({key(Key::home), letter('y')});
  keyboard.connect(&source);
  keyboard.press(key(Key::left));
  EXPECT_EQ(keyboard.waitKey().bytes(), "y");
  EXPECT_EQ(keyboard.pending(), 0u);
  EXPECT_EQ(source.waitCalls, 2);
}

TEST(KeyboardTest, WaitAnyKeyReturnsTwoByteKeysWhole) {
  Keyboard keyboard;
  // The first delivery is Num Lock, which changes the flags but leaves the queue empty, so the
  // wait has to look at the queue again after a delivery and ask once more to reach Page Down.
  ScriptedSource source({key(Key::numLock), key(Key::pageDown)});
  keyboard.connect(&source);
  EXPECT_EQ(keyboard.waitAnyKey().bytes(), twoByte(81));  // the lock key queued nothing
  EXPECT_EQ(keyboard.readKeyboardFlags(), kNumLockFlag);
}

// All four presses are made before the first poll and the flags end at 0, yet the first key read
// is a capital C: a press is translated with the flags in force when it arrives, not when it is
// read.
TEST(KeyboardTest, WrittenFlagsGovernTheFollowingPresses) {
  Keyboard keyboard;
  keyboard.writeKeyboardFlags(kCapsLockFlag);
  keyboard.press(letter('c'));
  // Clears the Caps Lock bit alone by reading, masking and writing back; the writes around it
  // replace the whole byte.
  keyboard.writeKeyboardFlags(keyboard.readKeyboardFlags() & ~kCapsLockFlag);
  keyboard.press(letter('c'));
  keyboard.writeKeyboardFlags(kNumLockFlag);
  keyboard.press(key(Key::keypad8));
  keyboard.writeKeyboardFlags(0);
  keyboard.press(key(Key::keypad8));
  EXPECT_EQ(keyboard.pollKey().bytes(), "C");
  EXPECT_EQ(keyboard.pollKey().bytes(), "c");
  EXPECT_EQ(keyboard.pollKey().bytes(), "8");
  EXPECT_EQ(keyboard.pollKey().bytes(), twoByte(72));
}

TEST(UpperCaseTest, ChangesOnlyTheSmallLetters) {
  EXPECT_EQ(upperCase('q'), 'Q');
  // Most of these sit at the edges of the letter ranges: the backquote comes just before a, the
  // open brace just after z, the at sign just before A and the open bracket just after Z. The
  // message prints the number because the character itself may not be readable.
  for (char same : {'Q', '1', '\\', '{', '`', '@', '[', '\x82'}) EXPECT_EQ(upperCase(same), same) << int(same);
  EXPECT_EQ(upperCase(std::string("az{`")), "AZ{`");
  EXPECT_EQ(KeyCode::character('q').upperCased(), KeyCode::character('Q'));
  // A scan code is not a character: 0,104 (Alt+F1) must not become 0,72 (up).
  EXPECT_EQ(KeyCode::scanCode(104).upperCased(), KeyCode::scanCode(104));
}

TEST(KeyCodeTest, IsNoKeyOneCharacterOrZeroAndAScanCode) {
  EXPECT_EQ(KeyCode().bytes(), "");
  EXPECT_EQ(KeyCode::character('k').bytes(), "k");
  EXPECT_EQ(kUpArrowKey.bytes(), twoByte(72));
  EXPECT_EQ(kEscapeKey.bytes(), oneByte(27));
  EXPECT_EQ(KeyCode::character(std::uint8_t{0}), KeyCode());  // byte 0 is never a key of its own
  EXPECT_EQ(KeyCode::scanCode(0), KeyCode());
  // The same number as a character and as a scan code are different keys.
  EXPECT_NE(KeyCode::character('H'), kUpArrowKey);
  // H is 72 in ASCII and the up arrow is scan code 72, so the kind must be kept with the number
  // for these two to differ.
  EXPECT_TRUE(kUpArrowKey.isScanCode());
  EXPECT_FALSE(KeyCode::character('H').isScanCode());
}

}  // namespace
}  // namespace vanto
