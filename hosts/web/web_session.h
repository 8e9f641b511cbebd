// The page's side of a run: it feeds the core's keyboard from the browser's
// key events, makes the title's pauses real time, and presents a frame to the
// canvas whenever the program stops to look for keys and the screen has
// changed. Between polls it gives the browser the thread until a key arrives,
// so a player thinking costs the page almost nothing.
//
// Held keys repeat by the game's own typematic, as in the window; the
// browser's repeat events are ignored. Num Lock and Caps Lock are the game's
// own, started from the browser's at the first key event.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/live/frame_state.h"
#include "hosts/live/typematic.h"
#include "hosts/web/dom_keys.h"
#include "platform/console.h"

namespace vanto {

struct DomLockStates {
  bool known = false;  // the browser could say (it can once a key event has arrived)
  bool capsLock = false;
  bool numLock = false;
};

class WebSession final : public KeySource, public PauseTimer {
 public:
  static constexpr double kCountsPerSecond = 7600;  // the title prompt blinks about once a second
  static constexpr double kPollRestMs = 1000;       // a key event ends a rest at once

  explicit WebSession(Console& console);

  void deliverPending(Keyboard& keyboard) override;
  void deliverAtLeastOne(Keyboard& keyboard) override;
  void pause(int counts) override;

  // After the program has ended: keeps its last screen until a key is pressed.
  void holdUntilKey();

  // From the page's key listeners; true when the event's default is to be
  // prevented (the game took the key).
  bool keyDown(const DomKeyEvent& event, bool repeat, const DomLockStates& locks);
  bool keyUp(const std::string& code);
  void focusLost();

 private:
  void readLocks(const DomLockStates& locks);
  void deliver(const KeyPress& press);
  int keyId(const std::string& code);
  void giveRepeats();
  void restUntil(double untilMs);
  void presentIfChanged();
  void updateLeaveGuard();

  Console& console_;
  Keyboard& keyboard_;
  Typematic typematic_;
  AltCodeComposer altCode_;
  std::map<std::string, int> keyIds_;
  bool locksRead_ = false;
  bool holding_ = false;
  bool holdEnded_ = false;
  bool pausedSincePoll_ = false;
  std::uint64_t keysDelivered_ = 0;
  std::optional<bool> leaveGuard_;

  FrameWatch frames_;
  std::optional<FrameState> shown_;
  std::vector<std::uint8_t> colourNumbers_;  // the text mode's frame, as colour numbers
  std::vector<std::uint8_t> rgba_;
};

}  // namespace vanto
