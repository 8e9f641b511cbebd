// The window players use: SDL2 video and keyboard around the same program the
// headless host runs. What it supports: any window size (sharp, 4:3, black
// bars), fullscreen on Alt+Enter or F11, real-time pauses, typematic repeat,
// Alt codes, Ctrl+F5 screenshots, a close that never loses a game, and a
// session's end (logout, a closed terminal, Ctrl+C) that saves it. What it
// lacks: the keyboard lights are not driven; the game's Num Lock and Caps Lock
// are its own, started from the machine's.
#include "hosts/sdl/window_host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "flow/keyboard_locks.h"
#include "flow/session_end.h"
#include "hosts/files/saved_game_lock.h"
#include "hosts/game/game_run.h"
#include "hosts/sdl/display_loss.h"
#include "hosts/sdl/terminal_notice.h"
#include "hosts/sdl/window_display.h"
#include "hosts/sdl/window_session.h"
#include "hosts/signals/session_signals.h"

namespace vanto {

namespace {

constexpr Uint32 kVideoRetryWaitMs = 200;

// The closing notice also goes to the terminal the game was started from, so
// it is still there when the window has gone. False when it could not be
// written there.
bool printNoticeToTerminal(const Screen& screen) {
  if (screen.surface.displayMode() != DisplayMode::text || !isatty(STDOUT_FILENO)) return true;
  const std::string text = terminalText(screen.text, terminalColoursFromEnvironment());
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return std::fflush(stdout) == 0 && written;
}

int runInWindow(const WindowOptions& options, std::string& error) {
  std::optional<PlayedPuzzle> opened = playedPuzzleAt(options.puzzlePath);
  if (!opened) return 2;
  const PlayedPuzzle& played = *opened;
  const std::string savePath = savedGamePath(options.saveFolder, played);
  // One running game per saved game, held to the end of the run; a second
  // one opens no window.
  const SavedGameLock saveLock = SavedGameLock::take(savePath);
  if (saveLock.state() != SavedGameLock::State::held) {
    error = saveLock.reason();
    return 1;
  }
  WindowDisplay display;
  if (std::string reason; !display.open(options, reason)) {
    error = "cannot open a window (" + reason + "); try --headless";
    return 1;
  }
  GameRun game(played, savedGameStore(played, savePath));
  WindowSession session(display, game.console(), options.saveFolder);
  game.connect(session, session, &session);
  Program& program = game.program();
  program.options.host = HostKind::window;

  int exitCode = 0;
  bool runOver = false;
  // The window lost under the run ends it as a session end does; on the
  // closing notice the run is over already.
  const DisplayLossWatch loss(display.window(), [&] {
    return runOver ? exitCode : reportSessionEnd(endWithSession(program), "the window was lost");
  });
  try {
    exitCode = game.run();
  } catch (const RunStopped&) {
    if (sessionSignal() != 0) return reportSessionEnd(endWithSession(program));
    // Closed at a prompt: the run ends where it stood, with the locks put back.
    restoreKeyboardLocks(program.run, game.console().keyboard);
    return 0;
  }
  runOver = true;
  if (!printNoticeToTerminal(game.console().screen)) exitCode = 1;
  if (game.console().screen.surface.displayMode() == DisplayMode::text && !session.closedSinceLastKey() &&
      sessionSignal() == 0) {
    session.holdUntilKey();
  }
  return exitCode;
}

// The drivers that can show a window here. SDL would otherwise fall back to
// its invisible offscreen driver and run the game where no one sees it.
std::string visibleVideoDrivers() {
  std::string drivers;
  auto add = [&drivers](const char* name) { drivers += drivers.empty() ? name : std::string(",") + name; };
  if (const char* display = std::getenv("DISPLAY"); display && *display) add("x11");
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) add("wayland");
  add("KMSDRM");
  return drivers;
}

// Starts SDL's video. An X server may drop a new client's connection while it
// is still closing that of a client that has just died (seen under Xvfb right
// after a killed instance: the server resets the connection before its setup
// reply), so where a display is named a failed start is tried once more after
// a moment; without one there is nothing to wait for.
bool startVideo() {
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x11 && *x11) && !(wayland && *wayland)) return false;
  SDL_Delay(kVideoRetryWaitMs);
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

}  // namespace

int runWindowed(const WindowOptions& options, std::string& error) {
  // The session's signals end the run through the game's own handlers (SDL's
  // would only post a quit event, which the window takes as a close).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const SessionSignalCatcher signals;
  // A windowed game should not switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); !chosen || !*chosen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleVideoDrivers().c_str());
  }
  if (!startVideo()) {
    error = "no display available (" + std::string(SDL_GetError()) + "); try --headless";
    return 1;
  }
  const int exitCode = runInWindow(options, error);
  SDL_Quit();
  return exitCode;
}

}  // namespace vanto
