// The game's own key repeat and Alt codes, on a clock the test sets.
#include "hosts/live/typematic.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

KeyPress arrow(Key key) {
  KeyPress press;
  press.key = key;
  return press;
}

TEST(Typematic, RepeatsAfterTheDelayAtTheRate) {
  Typematic typematic;
  typematic.press(80, arrow(Key::down), 1000);
  // Pressed at 1000 with a delay of 500 ms, the key first repeats at 1500, so 1499 is the last
  // moment with nothing due.
  EXPECT_EQ(typematic.takeDue(1499, 15), 0);
  EXPECT_EQ(typematic.nextDueMs(), 1500u);
  EXPECT_EQ(typematic.takeDue(1500, 15), 1);
  EXPECT_EQ(typematic.repeatedPress().key, Key::down);
  // 30 a second: one second later, 30 more.
  EXPECT_EQ(typematic.takeDue(2500, 100), 30);
  // takeDue uses up what it counts, so asking again at the same time gives 0.
  EXPECT_EQ(typematic.takeDue(2500, 100), 0);
}

TEST(Typematic, OnlyTheLastKeyRepeatsUntilItIsLetGo) {
  Typematic typematic;
  typematic.press(80, arrow(Key::down), 0);
  // The second press takes over and starts its own delay, 300 + 500 = 800. Had the first key kept
  // repeating from 500, ten presses would be due by then.
  typematic.press(79, arrow(Key::right), 300);
  typematic.release(80);  // the earlier key: no effect
  EXPECT_EQ(typematic.takeDue(800, 15), 1);
  EXPECT_EQ(typematic.repeatedPress().key, Key::right);
  typematic.release(79);
  EXPECT_EQ(typematic.takeDue(5000, 15), 0);
  EXPECT_FALSE(typematic.nextDueMs());
}

TEST(Typematic, ASlowReaderGetsNoBacklog) {
  Typematic typematic;
  typematic.press(80, arrow(Key::down), 0);
  // By then 1 + 9500 * 30 / 1000 = 286 repeats have come due, but the caller has room for 3.
  EXPECT_EQ(typematic.takeDue(10'000, 3), 3);  // the rest is dropped, like a full buffer
  EXPECT_EQ(typematic.takeDue(10'000, 3), 0);
  // One period of 33.3 ms after 10000, a single repeat is due again.
  EXPECT_EQ(typematic.takeDue(10'034, 3), 1);
}

TEST(Typematic, TextKeysRepeatTheirCharacter) {
  Typematic typematic;
  typematic.press(49, KeyPress{}, 0);
  KeyPress backslash;
  backslash.key = Key::character;
  backslash.character = '\\';
  // replacePress takes no time: the delay still runs from the press at 0, so the character is due
  // at 500.
  typematic.replacePress(49, backslash);
  typematic.replacePress(50, arrow(Key::up));  // another key: ignored
  EXPECT_EQ(typematic.takeDue(500, 15), 1);
  EXPECT_EQ(typematic.repeatedPress().character, '\\');
}

TEST(AltCode, DigitsComposeACodeModulo256) {
  struct Case {
    std::vector<int> digits;
    std::optional<int> code;
  };
  const Case cases[] = {
      {{1, 2, 8}, 128}, {{6, 5}, 65},       {{0, 0, 9}, 9}, {{2, 5, 6}, std::nullopt},  // 256 is 0: nothing
      {{3, 0, 0}, 44},  {{}, std::nullopt},                                             // Alt alone
  };
  for (const Case& c : cases) {
    AltCodeComposer composer;
    for (int digit : c.digits) composer.digit(digit);
    const std::optional<KeyPress> press = composer.release();
    ASSERT_EQ(press.has_value(), c.code.has_value());
    if (press) {
      EXPECT_EQ(press->key, Key::altCode);
      EXPECT_EQ(press->code, *c.code);
    }
    EXPECT_FALSE(composer.release());  // released once only
  }
}

TEST(AltCode, TheCodeTranslatesToItsByte) {
  AltCodeComposer composer;
  // 130 is not 0 modulo 256, so release() holds a press and can be dereferenced below.
  for (int digit : {1, 3, 0}) composer.digit(digit);
  std::uint8_t flags = 0;
  EXPECT_EQ(translateKey(*composer.release(), flags), KeyCode::character(std::uint8_t{130}));
}

}  // namespace
}  // namespace vanto
