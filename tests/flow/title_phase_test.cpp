// The title phase with the keyboard and the pauses under the test's control:
// how the prompt blinks and how the loop reads its key.
#include "flow/title_phase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "puzzle/builtin_puzzle.h"
#include "support/screen_reading.h"

namespace vanto {
namespace {

using testing::shownColour;
using testing::shownText;

// Records the pauses and lets a test act in the middle of one.
class RecordingTimer : public PauseTimer {
 public:
  void pause(int counts) override {
    counts_.push_back(counts);
    if (during) during(static_cast<int>(counts_.size()));
  }
  const std::vector<int>& counts() const { return counts_; }
  std::function<void(int pauseNumber)> during;

 private:
  std::vector<int> counts_;
};

KeyPress pressOf(Key key) {
  KeyPress press;
  press.key = key;
  return press;
}

class TitlePhaseTest : public ::testing::Test {
 protected:
  TitlePhaseTest() {
    console.timer = &timer;
    console.screen.setDisplayMode(DisplayMode::graphics);
  }

  KeyCode runWithKeyWaiting(Key key = Key::space) {
    console.keyboard.press(pressOf(key));
    return runTitle(console, builtInPuzzle());
  }

  Console console;
  RecordingTimer timer;
};

TEST_F(TitlePhaseTest, AKeyAlreadyWaitingEndsTheTitleAfterOneCycle) {
  std::vector<std::string> promptDuringPauses;
  timer.during = [&](int) {
    promptDuringPauses.push_back(std::to_string(shownColour(console.screen.surface, 30, 50, 16)));
  };
  const KeyCode key = runWithKeyWaiting(Key::space);
  EXPECT_EQ(key, kSpaceKey);
  EXPECT_EQ(timer.counts(), (std::vector<int>{1600, 6000}));
  // Shown in yellow during the first pause, hidden during the second and after.
  EXPECT_EQ(promptDuringPauses, (std::vector<std::string>{"14", "0"}));
  EXPECT_EQ(shownText(console.screen.surface, 30, 50, 16), std::string(16, ' '));
  EXPECT_EQ(console.screen.surface.foregroundColour(), 15);
  EXPECT_EQ(console.errors.raisedCount(), 0);
}

TEST_F(TitlePhaseTest, AKeyPressedDuringACycleIsReadAtTheNextOne) {
  timer.during = [&](int pauseNumber) {
    if (pauseNumber == 5) console.keyboard.press(pressOf(Key::enter));  // in the third cycle
  };
  const KeyCode key = runTitle(console, builtInPuzzle());
  EXPECT_EQ(key, KeyCode::character('\r'));
  EXPECT_EQ(timer.counts(), (std::vector<int>{1600, 6000, 1600, 6000, 1600, 6000, 1600, 6000}));
}

TEST_F(TitlePhaseTest, EscapeAndTwoByteKeysAreReturnedWhole) {
  EXPECT_EQ(runWithKeyWaiting(Key::escape), kEscapeKey);
  console.screen.setDisplayMode(DisplayMode::graphics);
  EXPECT_EQ(runWithKeyWaiting(Key::up), kUpArrowKey);
  console.screen.setDisplayMode(DisplayMode::graphics);
  EXPECT_EQ(runWithKeyWaiting(Key::f1), KeyCode::scanCode(59));
}

}  // namespace
}  // namespace vanto
