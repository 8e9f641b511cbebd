// The window's side of a run: it feeds the core's keyboard from SDL's events,
// makes the title's pauses real time, and presents a frame whenever the
// program stops to look for keys and the screen has changed (at most once a
// refresh, never while minimised). Between polls it sleeps on the event queue,
// so a player thinking costs almost no CPU.
//
// Closing the window asks the program to end as Esc does; a second close while
// the program waits at a prompt ends the run on the spot (RunStopped), and so
// does a session signal (SIGTERM, SIGHUP, SIGINT) at any key the program
// asks for. Ctrl+F5 writes numbered screenshots into the save folder.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

#include "hosts/live/frame_state.h"
#include "hosts/live/typematic.h"
#include "hosts/sdl/window_display.h"
#include "platform/console.h"

namespace vanto {

class WindowSession final : public KeySource, public PauseTimer {
 public:
  static constexpr double kCountsPerSecond = 7600;  // the title prompt blinks about once a second
  static constexpr double kPollRestMs = 10;         // how long a poll may sleep when nothing happens
  static constexpr double kBlinkPhaseMs = kTextBlinkPhaseMs;

  // An empty screenshot folder is the current folder.
  WindowSession(WindowDisplay& display, Console& console, std::string screenshotFolder);
  ~WindowSession() override;

  void deliverPending(Keyboard& keyboard) override;
  void deliverAtLeastOne(Keyboard& keyboard) override;
  void pause(int counts) override;

  // After the program has ended: keeps its last screen in view until a key
  // is pressed or the window is closed.
  void holdUntilKeyOrClose();
  // The window was closed and no key has been pressed since (the player
  // wants to leave; nothing more should wait for them).
  bool closedSinceLastKey() const { return closedSinceKey_; }

 private:
  enum class Phase { polling, waiting, pausing, holding };

  void pump(Phase phase);
  void handle(const SDL_Event& event, Phase phase);
  void onKeyDown(const SDL_KeyboardEvent& event, Phase phase);
  void onKeyUp(const SDL_KeyboardEvent& event);
  void onText(const char* text);
  void onClose(Phase phase);
  bool hostKey(const SDL_Keysym& key);
  void readLocks();
  void deliver(const KeyPress& press);
  void giveRepeats();
  void noteQueueTaken();

  FrameState currentFrame() { return frames_.current(console_.screen, nowMs()); }
  bool frameOutdated();
  void presentIfDue();
  // Sleeps until an event arrives or the time runs out (at most until `untilMs`,
  // sooner if a frame, a repeat or a blink falls due).
  void rest(double untilMs);
  double nowMs() const;
  void log(const char* what, int detail = 0);

  WindowDisplay& display_;
  Console& console_;
  Keyboard& keyboard_;
  Typematic typematic_;
  AltCodeComposer altCode_;
  std::deque<int> keysAwaitingText_;  // scancodes of keys whose character follows as text
  bool locksRead_ = false;
  std::string screenshotFolder_;

  std::optional<FrameState> shown_;  // empty: the window needs a frame whatever changed
  double lastPresentMs_ = -1e9;
  double refreshMs_ = 1000.0 / 60;
  FrameWatch frames_;

  bool closeEscQueued_ = false;  // a close became Esc and the program has not taken it yet
  bool closeEscTaken_ = false;
  bool closedSinceKey_ = false;
  bool holdEnded_ = false;

  std::FILE* frameLog_ = nullptr;  // VANTO14_FRAME_LOG: key and present times, for latency figures
};

}  // namespace vanto
