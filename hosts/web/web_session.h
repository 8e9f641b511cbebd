// The page's side of a live session: the browser's key events, clicks and
// taps on the canvas, its clock, frames presented to the canvas, the screen
// in words for screen readers, and waits that give the browser the thread
// until a key arrives (the events come in during the wait). The browser's
// repeat events are ignored; Num Lock and Caps Lock start from the browser's
// at the first key event. When another tab takes the game over, the run
// ends at its next wait as a closed session does.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flow/program.h"
#include "flow/program_listener.h"
#include "hosts/live/live_session.h"
#include "hosts/web/dom_keys.h"

namespace vanto {

struct DomLockStates {
  bool known = false;  // the browser could say (it can once a key event has arrived)
  bool capsLock = false;
  bool numLock = false;
};

// The timer's clock: the time the page has been visible.
class VisibleClock final : public PlayClock {
 public:
  std::int64_t shownTenths() override;
};

class WebSession final : public LiveSession, public ProgramListener {
 public:
  // A key event ends a rest at once, so the page can rest long.
  static constexpr LiveRests kRests{
      .pollMs = 1000, .waitMs = 1000, .longestMs = std::numeric_limits<double>::infinity()};

  explicit WebSession(Console& console);

  // From the page's key listeners; true when the event's default is to be
  // prevented (the game took the key).
  bool keyDown(const DomKeyEvent& event, bool repeat, const DomLockStates& locks);
  bool keyUp(const std::string& code);
  using LiveSession::focusLost;
  // A click or tap on the canvas, in frame pixels.
  using LiveSession::deliverPointer;
  // A tool's button: its key, as if typed (no repeat).
  using LiveSession::deliver;
  // Keys and taps delivered that the program has not taken yet.
  std::size_t keysWaiting() { return keyboard().pending(); }

  // The program's timer runs on it.
  PlayClock& playClock() { return playClock_; }

  // The run that a hand-over or another puzzle ends.
  void followRun(Program& program) { program_ = &program; }
  Program* program() const { return program_; }
  // Another tab takes the game: at its next wait the run saves a game in
  // play and stops for good.
  void stopForOtherTab() { stopRequested_ = true; }

 private:
  double nowMs() const override;
  void pump(Phase) override {}
  void wait(double ms) override;
  void present(const FrameState& frame) override;

  int keyId(const std::string& code);
  void updateLeaveGuard();
  // The screen in words for the live region, the solved line and the lists,
  // and the time played under the canvas.
  void changed(const ProgramNews& news, const std::optional<ProgramNews>& before) override;
  [[noreturn]] void handOver();

  VisibleClock playClock_;
  std::string playTime_;  // as shown under the canvas
  std::map<std::string, int> keyIds_;
  std::optional<bool> leaveGuard_;
  Program* program_ = nullptr;
  bool stopRequested_ = false;
  std::vector<std::uint8_t> textPicture_;  // the text mode's picture, as colour numbers
  std::vector<std::uint8_t> rgba_;
};

}  // namespace vanto
