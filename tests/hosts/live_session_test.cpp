// The live session on a clock the test sets: events arrive at given times,
// a wait ends at its time or at the next event, and every wait and present is
// recorded.
#include "hosts/live/live_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace vanto {
namespace {

constexpr LiveRests kTestRests{.pollMs = 10, .waitMs = 250, .longestMs = 250};

class ScriptedSession final : public LiveSession {
 public:
  using Event = std::function<void(ScriptedSession&)>;

  explicit ScriptedSession(Console& console) : LiveSession(console, kTestRests) { console.keyboard.connect(this); }

  void at(double ms, Event event) { events_.emplace_back(ms, std::move(event)); }

  using LiveSession::altReleased;
  using LiveSession::endHold;
  using LiveSession::KeyDown;
  using LiveSession::keyDown;
  using LiveSession::KeyDownTaken;
  using LiveSession::pressKey;
  using LiveSession::releaseKey;
  using LiveSession::seedLocks;
  using LiveSession::setRefreshMs;

  double clock = 0;
  std::vector<double> waits;     // each wait's length
  std::vector<double> presents;  // when each frame was presented

 private:
  double nowMs() const override { return clock; }
  void pump(Phase) override {
    for (auto it = events_.begin(); it != events_.end();) {
      if (it->first > clock) {
        ++it;
        continue;
      }
      Event event = std::move(it->second);
      it = events_.erase(it);
      event(*this);
    }
  }
  void wait(double ms) override {
    waits.push_back(ms);
    double end = clock + ms;
    for (const auto& [time, event] : events_) end = std::min(end, std::max(time, clock));
    clock = end;
  }
  void present(const FrameState&) override { presents.push_back(clock); }

  std::vector<std::pair<double, Event>> events_;
};

KeyPress pressOf(Key key) {
  KeyPress press;
  press.key = key;
  return press;
}

TEST(LiveSession, APauseTakesItsCountsInRealTime) {
  Console console;
  ScriptedSession session(console);
  session.pause(static_cast<int>(LiveSession::kCountsPerSecond));
  EXPECT_DOUBLE_EQ(session.clock, 1000);
  for (double wait : session.waits) EXPECT_LE(wait, kTestRests.longestMs);
  EXPECT_EQ(session.presents, std::vector<double>{0});  // the screen did not change meanwhile
}

TEST(LiveSession, AHeldKeyRepeatsOnTimeAndStopsWhenLetGo) {
  Console console;
  ScriptedSession session(console);
  session.at(0, [](ScriptedSession& s) { s.pressKey(80, pressOf(Key::down)); });
  session.at(600, [](ScriptedSession& s) { s.releaseKey(80); });
  std::vector<double> keyTimes;
  for (int i = 0; i < 4; ++i) {
    session.deliverAtLeastOne(console.keyboard);
    keyTimes.push_back(session.clock);
    console.keyboard.pollKey();
  }
  // The rests wake exactly when a repeat falls due: after the delay, then 30 a second.
  EXPECT_EQ(keyTimes, (std::vector<double>{0, 500, 533, 566}));
  session.clock = 2000;
  session.deliverPending(console.keyboard);
  EXPECT_EQ(console.keyboard.pending(), 0u);
}

TEST(LiveSession, LocksAreSeededOnceAndDoNotRepeat) {
  Console console;
  ScriptedSession session(console);
  session.seedLocks(true, false);
  session.seedLocks(false, true);  // the game's own from now on
  EXPECT_EQ(console.keyboard.readKeyboardFlags() & (kNumLockFlag | kCapsLockFlag), kNumLockFlag);
  session.pressKey(58, pressOf(Key::capsLock));
  EXPECT_EQ(console.keyboard.readKeyboardFlags() & kCapsLockFlag, kCapsLockFlag);
  session.clock = 2000;
  session.deliverPending(console.keyboard);
  EXPECT_EQ(console.keyboard.readKeyboardFlags() & kCapsLockFlag, kCapsLockFlag);  // no repeat toggled it back
  EXPECT_EQ(console.keyboard.pending(), 0u);
}

TEST(LiveSession, APollBetweenPausesDoesNotRest) {
  Console console;
  ScriptedSession session(console);
  session.pause(76);
  const std::size_t waits = session.waits.size();
  session.deliverPending(console.keyboard);
  EXPECT_EQ(session.waits.size(), waits);
  session.deliverPending(console.keyboard);  // the key loop's polls rest
  ASSERT_EQ(session.waits.size(), waits + 1);
  EXPECT_DOUBLE_EQ(session.waits.back(), kTestRests.pollMs);
}

TEST(LiveSession, FramesWaitForTheRefresh) {
  Console console;
  ScriptedSession session(console);
  session.setRefreshMs(16);
  session.at(5, [&console](ScriptedSession&) { console.screen.surface.clearScreen(); });
  session.at(100, [](ScriptedSession& s) { s.pressKey(30, pressOf(Key::space)); });
  session.deliverAtLeastOne(console.keyboard);
  EXPECT_EQ(session.presents, (std::vector<double>{0, 16}));
}

TEST(LiveSession, TheHoldDropsLeftoverKeysAndShowsTheLastScreenUntilEnded) {
  Console console;
  ScriptedSession session(console);
  session.pause(0);  // the frame is shown
  session.pressKey(80, pressOf(Key::down));
  session.at(5000, [](ScriptedSession& s) { s.endHold(); });
  session.holdUntilKey();
  EXPECT_EQ(console.keyboard.pending(), 0u);
  EXPECT_DOUBLE_EQ(session.clock, 5000);
  EXPECT_EQ(session.presents, (std::vector<double>{0, 0}));  // shown again for the hold
  for (double wait : session.waits) EXPECT_LE(wait, kTestRests.waitMs);
}

using KeyDown = ScriptedSession::KeyDown;
using Taken = ScriptedSession::KeyDownTaken;

KeyDown altDigitDown(int digit) {
  KeyDown down;
  down.kind = KeyDown::Kind::altDigit;
  down.keyId = 70 + digit;
  down.digit = digit;
  return down;
}
KeyDown keyDownOf(KeyDown::Kind kind, Key key = Key::down, bool endsHold = true) {
  KeyDown down;
  down.kind = kind;
  down.keyId = 80;
  down.press = pressOf(key);
  down.endsHold = endsHold;
  return down;
}

// The one order of every host's key-downs, outside the hold: Alt digits make
// a code that Alt's release types, and any key the game takes cancels it.
TEST(LiveSession, KeyDownsTakeAltDigitsThenCancelTheCodeThenPress) {
  struct Case {
    const char* what;
    std::vector<KeyDown> downs;
    std::vector<Taken> taken;
    bool codeTyped;  // Alt's release typed the code
    std::vector<KeyCode> queued;
  };
  const KeyDown ignored = keyDownOf(KeyDown::Kind::ignored);
  const KeyDown text = keyDownOf(KeyDown::Kind::text);
  const KeyDown press = keyDownOf(KeyDown::Kind::press);
  const std::vector<Case> cases = {
      {"an Alt code",
       {altDigitDown(6), altDigitDown(5)},
       {Taken::altDigit, Taken::altDigit},
       true,
       {KeyCode::character(std::uint8_t{65})}},
      {"a press cancels it", {altDigitDown(6), press}, {Taken::altDigit, Taken::pressed}, false, {kDownArrowKey}},
      {"a key that types text cancels it", {altDigitDown(6), text}, {Taken::altDigit, Taken::awaitsText}, false, {}},
      {"a key without a code leaves it",
       {altDigitDown(6), altDigitDown(5), ignored},
       {Taken::altDigit, Taken::altDigit, Taken::no},
       true,
       {KeyCode::character(std::uint8_t{65})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Console console;
    ScriptedSession session(console);
    std::vector<Taken> taken;
    for (const KeyDown& down : c.downs) taken.push_back(session.keyDown(down));
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(session.altReleased(), c.codeTyped);
    std::vector<KeyCode> queued;
    while (console.keyboard.pending() > 0) queued.push_back(console.keyboard.pollKey());
    EXPECT_EQ(queued, c.queued);
  }
}

// While the last screen is held a key only ends the hold; a modifier alone
// does not, and nothing is queued or repeated after it.
TEST(LiveSession, AKeyDownInTheHoldOnlyEndsIt) {
  Console console;
  ScriptedSession session(console);
  std::vector<Taken> taken;
  session.at(100, [&taken](ScriptedSession& s) {
    taken.push_back(s.keyDown(keyDownOf(KeyDown::Kind::ignored, Key::down, false)));
  });
  session.at(200, [&taken](ScriptedSession& s) { taken.push_back(s.keyDown(altDigitDown(6))); });
  session.holdUntilKey();
  EXPECT_DOUBLE_EQ(session.clock, 200);
  EXPECT_EQ(taken, (std::vector<Taken>{Taken::no, Taken::endedHold}));
  EXPECT_FALSE(session.altReleased());  // the digit went into no code

  session.at(300, [&taken](ScriptedSession& s) { taken.push_back(s.keyDown(keyDownOf(KeyDown::Kind::press))); });
  session.holdUntilKey();
  EXPECT_EQ(taken.back(), Taken::endedHold);
  session.clock = 2000;
  session.deliverPending(console.keyboard);
  EXPECT_EQ(console.keyboard.pending(), 0u);  // no press, no repeat
}

}  // namespace
}  // namespace vanto
