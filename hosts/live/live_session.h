// A run played live, in the window or in the page: the core's keyboard fed
// from a player's keys, the title's pauses made real time, and a frame
// presented whenever the program stops to look for keys and the screen has
// changed. Between polls the session rests until a key, a repeat, a blink or
// a frame falls due, so a player thinking costs almost nothing.
//
// What is the same everywhere lives here: held keys repeat by the game's own
// typematic (the window system's and the browser's repeats are ignored), Alt
// codes, Num Lock and Caps Lock started from the machine's, the pause clock,
// when to wake, and keeping the last screen after the run. A host supplies its
// clock, its event pump, its wait and its present.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "hosts/live/frame_state.h"
#include "hosts/live/typematic.h"
#include "platform/console.h"

namespace vanto {

// How long the session rests when nothing falls due.
struct LiveRests {
  double pollMs;     // in a poll for keys that may find none
  double waitMs;     // in a wait for a key, and while holding the last screen
  double longestMs;  // never longer than this at a time
};

class LiveSession : public KeySource, public PauseTimer {
 public:
  static constexpr double kCountsPerSecond = 7600;  // the title prompt blinks about once a second

  void deliverPending(Keyboard& keyboard) final;
  void deliverAtLeastOne(Keyboard& keyboard) final;
  void pause(int counts) final;

  // After the program has ended: keeps its last screen in view until a key
  // (or whatever else the host takes for one) ends the hold.
  void holdUntilKey();

 protected:
  // What the session is doing when it pumps the host's events.
  enum class Phase { polling, waiting, pausing, holding };

  LiveSession(Console& console, LiveRests rests);
  ~LiveSession() override = default;

  // The host's side. nowMs: a steady clock in milliseconds. pump: hands the
  // events that have arrived to the calls below (a host whose events arrive
  // during its wait does nothing). wait: rests up to ms, or until an event.
  // present: shows the frame (the screen as it stands, with the text mode's
  // blink phase in frame.blinkOn). canPresent: false while nothing would be
  // seen (a minimised window).
  virtual double nowMs() const = 0;
  virtual void pump(Phase phase) = 0;
  virtual void wait(double ms) = 0;
  virtual void present(const FrameState& frame) = 0;
  virtual bool canPresent() const { return true; }

  // A key going down, as the host's key mapping reads it.
  struct KeyDown {
    enum class Kind {
      ignored,   // nothing for the game (a modifier alone, a key it has no code for)
      altDigit,  // a keypad digit typed with Alt: part of an Alt code
      text,      // a key whose character the host reports after it, as text
      press,     // `press` goes to the game
    };
    Kind kind = Kind::ignored;
    int keyId = 0;  // names the physical key
    KeyPress press;
    int digit = 0;
    bool endsHold = true;  // false: it leaves the last screen held (a modifier alone)
  };
  // What became of a key going down.
  enum class KeyDownTaken { no, endedHold, altDigit, awaitsText, pressed };
  // Every host's key-down, in one order: during the hold it only ends the
  // hold; an Alt digit adds to the Alt code; any other key the game takes
  // cancels the Alt code first, then its press joins the queue (and repeats
  // while held).
  KeyDownTaken keyDown(const KeyDown& down);

  // A key went down: its press joins the queue and, unless it is a lock or
  // an Alt code, repeats while held. keyId names the physical key.
  void pressKey(int keyId, const KeyPress& press);
  // A press that does not repeat; dropped when the queue is full.
  void deliver(const KeyPress& press);
  // A click or tap on the screen, in frame pixels: it ends the hold of the
  // last screen as a key does, and otherwise joins the queue in turn.
  void deliverPointer(PointerPress where);
  void releaseKey(int keyId) { typematic_.release(keyId); }
  // The keyboard's focus went elsewhere: nothing is held any more.
  void focusLost();

  // Alt was let go: true when it finished a code (delivered, except in the hold).
  bool altReleased();

  // The game's Num Lock and Caps Lock start as the machine's, the first time
  // the host can tell them.
  bool locksSeeded() const { return locksSeeded_; }
  void seedLocks(bool numLock, bool capsLock);

  bool holding() const { return holding_; }
  bool holdEnded() const { return holdEnded_; }
  void endHold() { holdEnded_ = true; }

  // The host's picture is gone or stale: the next present shows the frame
  // whatever changed.
  void needFrame() { shown_.reset(); }
  // Frames are presented at most once in this many milliseconds (the display's refresh).
  void setRefreshMs(double ms) { refreshMs_ = ms; }

  Console& console() { return console_; }
  Keyboard& keyboard() { return keyboard_; }
  // Keys put into the queue so far, repeats included.
  std::uint64_t keysDelivered() const { return keysDelivered_; }

 private:
  void pumpAndRepeat(Phase phase);
  void giveRepeats();
  bool frameOutdated();
  void presentIfDue();
  // Rests until an event arrives or untilMs, sooner if a frame, a repeat or a
  // blink falls due.
  void rest(double untilMs);

  Console& console_;
  Keyboard& keyboard_;
  LiveRests rests_;
  Typematic typematic_;
  AltCodeComposer altCode_;
  bool locksSeeded_ = false;
  bool pausedSincePoll_ = false;
  bool holding_ = false;
  bool holdEnded_ = false;
  std::uint64_t keysDelivered_ = 0;

  FrameWatch frames_;
  std::optional<FrameState> shown_;  // empty: the host needs a frame whatever changed
  double lastPresentMs_ = -std::numeric_limits<double>::infinity();
  double refreshMs_ = 0;
};

}  // namespace vanto
