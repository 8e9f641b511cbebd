// The window's side of a live session: SDL's events pumped into it, SDL's
// clock and event wait, and frames presented at most once a refresh, never
// while minimised.
//
// A left click or a tap on the picture goes to the program in frame pixels.
// Closing the window asks the program to end as Esc does; a second close while
// the program waits at a prompt ends the run on the spot (RunStopped), and so
// does a session signal (SIGTERM, SIGHUP, SIGINT) at any key the program
// asks for. Ctrl+F5 writes numbered screenshots into the save folder and says
// so in the window's title for a few seconds.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

#include "flow/program_listener.h"
#include "hosts/live/live_session.h"
#include "hosts/sdl/window_display.h"

namespace vanto {

// The timer's clock: SDL's ticks, counted only while the window has the
// focus (the program counts them only while play is shown).
class FocusClock final : public PlayClock {
 public:
  void setFocus(bool focused, std::uint64_t nowMs);
  std::int64_t shownTenths() override;

 private:
  bool focused_ = false;
  std::uint64_t since_ = 0;    // when the focus came
  std::uint64_t counted_ = 0;  // milliseconds with the focus before that
};

class WindowSession final : public LiveSession, public ProgramListener {
 public:
  // A session signal does not wake SDL's wait, so no rest is longer than a
  // wait's; a poll sleeps only briefly.
  static constexpr LiveRests kRests{.pollMs = 10, .waitMs = 250, .longestMs = 250};
  // How long the title tells what Ctrl+F5 wrote.
  static constexpr double kNoteMs = 4000;

  // An empty screenshot folder is the current folder.
  WindowSession(WindowDisplay& display, Console& console, std::string screenshotFolder);
  ~WindowSession() override;

  // The window was closed and no key has been pressed since (the player
  // wants to leave; nothing more should wait for them).
  bool closedSinceLastKey() const { return closedSinceKey_; }

  // The program's timer runs on it.
  PlayClock& playClock() { return playClock_; }

 private:
  // The window's title follows the program's (a solved grid says so), with
  // the time played while the game is in play.
  void changed(const ProgramNews& news, const std::optional<ProgramNews>& before) override;

  double nowMs() const override;
  void pump(Phase phase) override;
  void wait(double ms) override;
  void present(const FrameState& frame) override;
  bool canPresent() const override { return !display_.minimised(); }

  void handle(const SDL_Event& event, Phase phase);
  void onKeyDown(const SDL_KeyboardEvent& event);
  void onKeyUp(const SDL_KeyboardEvent& event);
  void onText(const char* text);
  void onClick(const SDL_MouseButtonEvent& event);
  void onClose(Phase phase);
  bool hostKey(const SDL_Keysym& key);
  void readLocks();
  void log(const char* what, int detail = 0);

  WindowDisplay& display_;
  std::deque<int> keysAwaitingText_;  // scancodes of keys whose character follows as text
  std::string screenshotFolder_;
  std::optional<double> noteEndsMs_;  // when the title's note goes
  FocusClock playClock_;
  std::string title_;  // as last set

  bool closeEscQueued_ = false;  // a close became Esc and the program has not taken it yet
  bool closeEscTaken_ = false;
  bool closedSinceKey_ = false;

  std::FILE* frameLog_ = nullptr;  // VANTO14_FRAME_LOG: key and present times, for latency figures
};

}  // namespace vanto
