// Key-script tokens, and the script source feeding a keyboard: one token only
// when the queue is empty, idle tokens, and the stop when the script is used up.
#include "hosts/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/play_fixture.h"
#include "hosts/headless/script_key_source.h"
#include "platform/console.h"
#include "support/script_pieces.h"

namespace vanto {
namespace {

// Keys are compared as the bytes they stand for.
std::string twoByte(int scanCode) { return {'\0', static_cast<char>(scanCode)}; }

// What a token gives under the given flags, through the one translator.
std::string codeOf(std::string_view token, std::uint8_t flags = 0) {
  // A token that is no key and an idle one get marks of their own, because a real key may give no
  // bytes at all: "kp5" without Num Lock is "", not "<unknown>".
  const std::optional<ScriptKey> key = parseKeyToken(token);
  if (!key) return "<unknown>";
  if (key->idle) return "<idle>";
  return translateKey(key->press, flags).bytes();
}

// Names are read in either case, but a single letter keeps its own, and Caps Lock flips it both
// ways: "a" gives "A" and "K" gives "k". Alt with a number gives that byte, from 1 to 255; Alt
// with a letter gives a two-byte code.
TEST(KeyTokenTest, EachTokenGivesItsKeyCode) {
  struct Case {
    const char* token;
    std::uint8_t flags;
    std::string expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a", 0, "a"},          {"a", kCapsLockFlag, "A"},  {"K", 0, "K"},
      {"K", kCapsLockFlag, "k"}, {"\\", 0, "\\"},         {"/", 0, "/"},
      {"7", 0, "7"},          {"~", 0, "~"},
      {"Space", 0, " "},      {"SPACE", 0, " "},          {"esc", 0, "\x1B"},
      {"Enter", 0, "\r"},     {"Tab", 0, "\t"},           {"Backspace", 0, "\b"},
      {"Up", 0, twoByte(72)}, {"down", 0, twoByte(80)},   {"Left", 0, twoByte(75)},
      {"Right", 0, twoByte(77)}, {"Home", 0, twoByte(71)}, {"End", 0, twoByte(79)},
      {"PgUp", 0, twoByte(73)}, {"pgdn", 0, twoByte(81)}, {"Ins", 0, twoByte(82)},
      {"Del", 0, twoByte(83)}, {"F1", 0, twoByte(59)},    {"f10", 0, twoByte(68)},
      {"F11", 0, twoByte(133)}, {"F12", 0, twoByte(134)},
      {"KP8", 0, twoByte(72)}, {"KP8", kNumLockFlag, "8"}, {"kp5", 0, ""},
      {"KP0", 0, twoByte(82)}, {"KP3", kNumLockFlag, "3"},
      {"NumLock", 0, ""},     {"capslock", 0, ""},
      {"Alt+1", 0, "\x01"},   {"Alt+128", 0, "\x80"},     {"ALT+255", 0, "\xFF"},
      {"Alt+a", 0, twoByte(30)}, {"Alt+Z", 0, twoByte(44)},
      {"idle", 0, "<idle>"},  {"IDLE", 0, "<idle>"},
      // Not keys.
      {"Alt+0", 0, "<unknown>"}, {"Alt+256", 0, "<unknown>"}, {"Alt+", 0, "<unknown>"},
      {"Alt+1x", 0, "<unknown>"}, {"Alt+-1", 0, "<unknown>"}, {"F13", 0, "<unknown>"},
      {"KP10", 0, "<unknown>"}, {"Escape", 0, "<unknown>"}, {"ab", 0, "<unknown>"},
      {"\x7F", 0, "<unknown>"}, {"\xC3\xA9", 0, "<unknown>"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(codeOf(c.token, c.flags), c.expected) << "token " << c.token;
}

TEST(KeyScriptTest, SplitsOnAnyWhitespace) {
  const KeyScript script = parseKeyScript("  a\tEsc\r\nUp  idle\n\nAlt+65 ");
  ASSERT_TRUE(script.ok());
  // The five are a, Esc, Up, idle and Alt+65. A wrong count stops the test before the indexing
  // below.
  ASSERT_EQ(script.keys.size(), 5u);
  EXPECT_TRUE(script.keys[3].idle);
  EXPECT_EQ(script.keys[4].press.code, 65);
  // A script without tokens is valid and simply has no keys.
  EXPECT_TRUE(parseKeyScript("").ok());
  EXPECT_TRUE(parseKeyScript(" \n").keys.empty());
}

TEST(KeyScriptTest, NamesTheFirstUnknownTokenAndKeepsNoKeys) {
  const KeyScript script = parseKeyScript("a b Esc Bogus Other");
  EXPECT_FALSE(script.ok());
  EXPECT_EQ(script.unknownToken, "Bogus");
  // The good keys before the bad token are dropped too, so a caller cannot play half a script.
  EXPECT_TRUE(script.keys.empty());
}

// However the text is cut into pieces, the same keys come out; a token too
// long for any key is told by its start.
TEST(KeyScriptTest, TokensAreTheSameInAnyPieces) {
  const std::string text = " Space\tAlt+65 backspace\r\n idle KP8   x\n";
  const KeyScript whole = parseKeyScript(text);
  ASSERT_TRUE(whole.ok());
  // Size 1 cuts inside every longer token and between "\r" and "\n"; 64 is more than the 39 bytes
  // of the text, which then comes in one piece.
  for (const std::size_t size : {1, 2, 3, 5, 8, 64}) {
    testing::ScriptPieces pieces(text, size);
    KeyTokenReader reader(pieces);
    std::size_t count = 0;
    while (const std::optional<ScriptKey> key = reader.next()) {
      // Guards the indexing below should the reader give too many keys.
      ASSERT_LT(count, whole.keys.size()) << size;
      EXPECT_EQ(key->idle, whole.keys[count].idle) << size;
      // Fresh flags for each key: KP8 is compared as the arrow, whatever came before it.
      std::uint8_t flags = 0;
      const KeyCode got = translateKey(key->press, flags);
      EXPECT_EQ(got, translateKey(whole.keys[count].press, flags)) << size;
      ++count;
    }
    EXPECT_EQ(count, whole.keys.size()) << size;
    // next() gives nothing at a fault as well as at the end, so the reason has to be asked for.
    EXPECT_FALSE(reader.failed()) << size;
  }
  const std::string overlong(100000, 'z');
  testing::ScriptPieces pieces("a " + overlong + " b", 7);
  KeyTokenReader reader(pieces);
  EXPECT_TRUE(reader.next());
  EXPECT_FALSE(reader.next());
  // Only the start of the token is kept, so its 100,000 letters need not be held for the message.
  EXPECT_EQ(reader.unknownToken(), overlong.substr(0, KeyTokenReader::kLongestTokenKept));
}

// A failed read ends the keys, even in the middle of a token.
TEST(KeyScriptTest, AFailedReadEndsTheKeysWithItsReason) {
  // The pieces are "a ", "b " and "Es", then the failure. The cut-off "Es" is not reported as an
  // unknown token, since its rest might have made it Esc.
  testing::ScriptPieces pieces("a b Es", 2, {kTypeMismatch, "not a text file (byte 0 at offset 6)"});
  KeyTokenReader reader(pieces);
  EXPECT_TRUE(reader.next());
  EXPECT_TRUE(reader.next());
  EXPECT_FALSE(reader.next());
  // Asking again after the failure gives no key either.
  EXPECT_FALSE(reader.next());
  EXPECT_TRUE(reader.failed());
  EXPECT_TRUE(reader.unknownToken().empty());
  EXPECT_EQ(reader.failure().reason, "not a text file (byte 0 at offset 6)");
}

// Joins a keyboard to a script, so that the tests see keys as the game would: through polls and
// waits.
class ScriptSourceTest : public ::testing::Test {
 protected:
  void load(std::string_view text) {
    KeyScript script = parseKeyScript(text);
    ASSERT_TRUE(script.ok());
    source = std::make_unique<ScriptKeySource>(std::move(script.keys));
    // The keyboard gets a plain pointer while the fixture keeps the ownership, so `source` has to
    // live as long as keys are read.
    keyboard.connect(source.get());
  }
  Keyboard keyboard;
  std::unique_ptr<ScriptKeySource> source;
};

TEST_F(ScriptSourceTest, HandsOverOneTokenPerPollAndStopsWhenUsedUp) {
  load("x idle Up");
  EXPECT_EQ(keyboard.pollKey().bytes(), "x");
  // An idle token uses up one poll and gives no key.
  EXPECT_EQ(keyboard.pollKey().bytes(), "");  // idle
  EXPECT_EQ(keyboard.pollKey().bytes(), twoByte(72));
  // A used-up script throws instead of giving "no key" for ever, which would leave a waiting game
  // in an endless loop.
  EXPECT_THROW(keyboard.pollKey(), RunStopped);
}

TEST_F(ScriptSourceTest, KeysAlreadyQueuedAreReadBeforeTheScript) {
  load("b");
  keyboard.press({.key = Key::letter, .character = 'a'});
  EXPECT_EQ(keyboard.pollKey().bytes(), "a");
  // While the queue holds a key the script is not asked, so its token is still unused.
  EXPECT_EQ(source->used(), 0u);
  EXPECT_EQ(keyboard.pollKey().bytes(), "b");
}

TEST_F(ScriptSourceTest, WaitsPassOverIdleAndKeysWithoutACharacter) {
  load("idle Left idle Home y Up");
  EXPECT_EQ(keyboard.waitKey().bytes(), "y");
  // idle, Left, idle, Home and y make five. waitKey drops the arrow and Home because their codes
  // are two bytes; waitAnyKey below accepts such a code.
  EXPECT_EQ(source->used(), 5u);
  EXPECT_EQ(keyboard.waitAnyKey().bytes(), twoByte(72));
  EXPECT_THROW(keyboard.waitKey(), RunStopped);
}

TEST_F(ScriptSourceTest, LongScriptNeverOverflowsTheQueue) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "q ";
  load(text);
  int read = 0;
  EXPECT_TRUE(testing::stopsTheRun([&] {
    // The loop has no exit of its own; only the stop of the used-up script ends it. Each q adds 1,
    // so a lost key would show in the count.
    for (;;) read += keyboard.pollKey() == KeyCode::character('q');
  }));
  EXPECT_EQ(read, 100);
}

TEST_F(ScriptSourceTest, LockTokensToggleTheFlagsForLaterKeys) {
  load("KP8 NumLock KP8 CapsLock m");
  // Starting with Caps Lock on, the first KP8 is an arrow; NumLock makes the second "8"; CapsLock
  // turns its lock off, so m stays small. Num Lock alone is left set. The waits pass over the lock
  // tokens, which give no bytes.
  keyboard.writeKeyboardFlags(kCapsLockFlag);
  EXPECT_EQ(keyboard.waitAnyKey().bytes(), twoByte(72));
  EXPECT_EQ(keyboard.waitAnyKey().bytes(), "8");
  EXPECT_EQ(keyboard.waitAnyKey().bytes(), "m");
  EXPECT_EQ(keyboard.readKeyboardFlags(), kNumLockFlag);
}

}  // namespace
}  // namespace vanto
