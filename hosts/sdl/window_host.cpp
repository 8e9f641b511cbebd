// The window players use: SDL2 video and keyboard around the same program the
// headless host runs. What it supports: any window size (sharp, 4:3, black
// bars), fullscreen on Alt+Enter or F11, real-time pauses, typematic repeat,
// Alt codes, Ctrl+F5 screenshots, and a close that never loses a game. What it
// lacks: the keyboard lights are not driven; the game's Num Lock and Caps Lock
// are its own, started from the machine's.
#include "hosts/sdl/window_host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "flow/keyboard_locks.h"
#include "flow/program.h"
#include "hosts/common/file_save_store.h"
#include "hosts/sdl/terminal_notice.h"
#include "hosts/sdl/window_display.h"
#include "hosts/sdl/window_session.h"

namespace vanto {

namespace {

// The closing notice also goes to the terminal the game was started from, so
// it is still there when the window has gone.
void printNoticeToTerminal(const Screen& screen) {
  if (screen.surface.displayMode() != DisplayMode::text || !isatty(STDOUT_FILENO)) return;
  const std::string text = terminalText(screen.text, terminalColoursFromEnvironment());
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

int runInWindow(const WindowOptions& options) {
  WindowDisplay display;
  std::string error;
  if (!display.open(options, error)) {
    std::fprintf(stderr, "vanto14: cannot open a window (%s); try --headless\n", error.c_str());
    return 1;
  }
  auto console = std::make_unique<Console>();
  FileSaveStore saves;
  console->saves = &saves;
  auto program = std::make_unique<Program>(*console);
  WindowSession session(display, *console);
  console->keyboard.connect(&session);
  console->timer = &session;

  int exitCode = 0;
  try {
    exitCode = runProgram(*program);
  } catch (const RunStopped&) {
    // Closed at a prompt: the run ends where it stood, with the locks put back.
    restoreKeyboardLocks(program->state, console->keyboard);
    return 0;
  }
  printNoticeToTerminal(console->screen);
  if (console->screen.surface.displayMode() == DisplayMode::text && !session.closedSinceLastKey()) {
    session.holdUntilKeyOrClose();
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

}  // namespace

int runWindowed(const WindowOptions& options) {
  // A windowed game should not switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); !chosen || !*chosen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleVideoDrivers().c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "vanto14: no display available (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  const int exitCode = runInWindow(options);
  SDL_Quit();
  return exitCode;
}

}  // namespace vanto
