/*
 * Turns SDL's events into the game's keys, clicks and closes, and supplies the session with a
 * clock, a rest and a way to show frames. Each pump first settles what a close, a title note or a
 * signal left pending, then polls events through handle while the key queue has room. A key-down
 * becomes a press at once or waits in keysAwaitingText_ for the text event that says which
 * character it typed. The play clock runs on focus events, apart from nowMs, which times the note.
 */
#include "hosts/sdl/window_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hosts/sdl/key_mapping.h"
#include "hosts/sdl/screenshot_file.h"
#include "hosts/signals/session_signals.h"

namespace vanto {

namespace {

// Modifier and lock keys neither end a hold nor take back a close, so Shift pressed alone leaves
// the closing notice up.
bool ignoredForHold(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK:
    case SDL_SCANCODE_MODE: return true;
    default: return false;
  }
}

}  // namespace

// Banks the span that is ending before since_ moves. A repeated report of the same state returns
// early, or since_ would jump forward and lose time. Focus from 1000 to 4500 ms and again from
// 9000, read at 9700, gives 3500 + 700 = 4200 ms, shown as 42 tenths.
void FocusClock::setFocus(bool focused, std::uint64_t nowMs) {
  if (focused == focused_) return;
  if (focused_) counted_ += nowMs - since_;
  focused_ = focused;
  since_ = nowMs;
}

// Part tenths are cut off, not rounded. The times given to setFocus must come from SDL_GetTicks64
// too, since the unsigned difference would wrap if since_ lay ahead of it.
std::int64_t FocusClock::shownTenths() {
  const std::uint64_t ms = counted_ + (focused_ ? SDL_GetTicks64() - since_ : 0);
  return static_cast<std::int64_t>(ms / 100);
}

WindowSession::WindowSession(WindowDisplay& display, Console& console, std::string screenshotFolder)
    : LiveSession(console, kRests),
      ProgramListener(false),
      display_(display),
      screenshotFolder_(std::move(screenshotFolder)) {
  setRefreshMs(display_.refreshIntervalMs());
  // Without the variable, or when the file cannot be opened, frameLog_ stays null and log does
  // nothing.
  if (const char* path = std::getenv("VANTO14_FRAME_LOG"); path && *path) frameLog_ = std::fopen(path, "w");
  log("refresh_us", static_cast<int>(std::lround(display_.refreshIntervalMs() * 1000)));
  // SDL sends text events only while text input is on, and onText depends on them for every key
  // left waiting.
  SDL_StartTextInput();
  // The window is open already and may have the focus, so the clock takes its state from the
  // flags. A focus event that then reports the same state changes nothing.
  playClock_.setFocus((SDL_GetWindowFlags(display_.window()) & SDL_WINDOW_INPUT_FOCUS) != 0, SDL_GetTicks64());
}

WindowSession::~WindowSession() {
  if (frameLog_) std::fclose(frameLog_);
}

void WindowSession::log(const char* what, int detail) {
  if (!frameLog_) return;
  // Wall-clock nanoseconds, so that a script can set its own times beside these.
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(frameLog_, "%s %lld %d\n", what, static_cast<long long>(ns), detail);
  // Flushed line by line, so a script can follow the log while the game runs.
  std::fflush(frameLog_);
}

// Events ------------------------------------------------------------------------

void WindowSession::pump(Phase phase) {
  // The program only asks for more keys once it has taken every queued one.
  if (closeEscQueued_ && (phase == Phase::polling || phase == Phase::waiting)) {
    closeEscQueued_ = false;
    closeEscTaken_ = true;
  }
  if (noteEndsMs_ && nowMs() >= *noteEndsMs_) {
    display_.clearNote();
    noteEndsMs_.reset();
  }
  // RunStopped is caught only around the run itself. The closing notice is held after that,
  // outside the try block, so a signal there ends the hold instead of throwing.
  if (sessionSignal() != 0) {
    if (phase != Phase::holding) throw RunStopped{};
    endHold();
    return;
  }
  SDL_Event event;
  // Events stay with SDL while the queue is full, so fast typing is not lost.
  while (keyboard().pending() < Keyboard::kQueueCapacity && !holdEnded() && SDL_PollEvent(&event)) {
    handle(event, phase);
  }
}

void WindowSession::handle(const SDL_Event& event, Phase phase) {
  switch (event.type) {
    case SDL_KEYDOWN: onKeyDown(event.key); break;
    case SDL_KEYUP: onKeyUp(event.key); break;
    case SDL_TEXTINPUT: onText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN: onClick(event.button); break;
    case SDL_QUIT: onClose(phase); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The textures' contents are gone, and an unchanged screen would not be drawn again by
      // itself, so a frame is asked for as well.
      display_.dropTextures();
      needFrame();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          playClock_.setFocus(true, SDL_GetTicks64());
          readLocks();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          playClock_.setFocus(false, SDL_GetTicks64());
          focusLost();
          // Text for a key pressed before the focus went may not arrive. Left in place, its
          // scancode would be paired with the next character typed.
          keysAwaitingText_.clear();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          // The window may now be on a display with another refresh rate, so the interval is read
          // again.
          setRefreshMs(display_.refreshIntervalMs());
          needFrame();
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// The game keeps its own Num Lock and Caps Lock; they start as the machine's
// once SDL knows them, which on X11 is when the window first has the focus.
void WindowSession::readLocks() {
  if (locksSeeded()) return;
  const SDL_Keymod mod = SDL_GetModState();
  seedLocks((mod & KMOD_NUM) != 0, (mod & KMOD_CAPS) != 0);
}

// Keys the window keeps for itself; no game key uses them.
bool WindowSession::hostKey(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  if ((key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) && alt && !ctrl) {
    display_.toggleFullscreen();
    return true;
  }
  if (key.scancode == SDL_SCANCODE_F11 && !alt && !ctrl) {
    display_.toggleFullscreen();
    return true;
  }
  if (key.scancode == SDL_SCANCODE_F5 && ctrl && !alt) {
    std::string message;
    std::error_code error;
    // The error_code form does not throw: if the current folder cannot be had, the path is empty.
    const std::filesystem::path folder =
        screenshotFolder_.empty() ? std::filesystem::current_path(error) : std::filesystem::path(screenshotFolder_);
    saveNumberedScreenshot(console().screen, folder, message);
    std::fprintf(stderr, "vanto14: %s\n", message.c_str());  // lost, if nobody reads it
    display_.showNote(message);
    // Another Ctrl+F5 within the four seconds starts them afresh for the new message.
    noteEndsMs_ = nowMs() + kNoteMs;
    return true;
  }
  return false;
}

// A click or a tap (SDL gives a touch as the left button too) on the picture.
void WindowSession::onClick(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  int x = 0, y = 0;
  if (!display_.framePixelAt(event.x, event.y, shownHeight(console().screen.surface.displayMode()), x, y)) return;
  // A click on the picture takes back an earlier close, as a key does; one on the black bars has
  // returned above and does not.
  closedSinceKey_ = false;
  deliverPointer({x, y});
}

void WindowSession::onKeyDown(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;  // the game repeats held keys itself
  const SDL_Keysym& key = event.keysym;
  log("key", key.scancode);
  readLocks();
  // Done before hostKey, so a key the window keeps for itself, such as F11, also counts as a key
  // since the close.
  if (!ignoredForHold(key.scancode)) closedSinceKey_ = false;
  if (hostKey(key)) return;
  KeyDown down;
  down.keyId = key.scancode;
  down.endsHold = !ignoredForHold(key.scancode);
  // The keypad with Alt held is entering a character code, so its digits go on as digits and skip
  // the ordinary mapping.
  if (const std::optional<int> digit = keypadDigit(key.scancode); digit && (key.mod & KMOD_ALT)) {
    down.kind = KeyDown::Kind::altDigit;
    down.digit = *digit;
  } else {
    const MappedKeyDown mapped = mapKeyDown(key);
    down.press = mapped.press;
    switch (mapped.kind) {
      case MappedKeyDown::Kind::ignored: down.kind = KeyDown::Kind::ignored; break;
      case MappedKeyDown::Kind::text: down.kind = KeyDown::Kind::text; break;
      case MappedKeyDown::Kind::press: down.kind = KeyDown::Kind::press; break;
    }
  }
  if (keyDown(down) != KeyDownTaken::awaitsText) return;
  keysAwaitingText_.push_back(key.scancode);
  if (keysAwaitingText_.size() > 4) keysAwaitingText_.pop_front();  // a key that never typed anything
}

void WindowSession::onKeyUp(const SDL_KeyboardEvent& event) {
  if (isAltKey(event.keysym.scancode)) altReleased();
  releaseKey(event.keysym.scancode);
}

// Text events carry no key, so they are paired by order: the first text belongs to the key that
// has waited longest. Its scancode goes with each press, the same id that onKeyUp releases.
void WindowSession::onText(const char* text) {
  if (keysAwaitingText_.empty()) return;  // letters, the keypad: their key-downs spoke already
  const int scancode = keysAwaitingText_.front();
  keysAwaitingText_.pop_front();
  for (const KeyPress& press : mapText(text)) pressKey(scancode, press);
}

// What a close does depends on the phase: it ends a hold, stops the run at a prompt once an
// earlier close's Esc was taken, and otherwise queues an Esc. The next polling or waiting pump
// marks that Esc as taken.
void WindowSession::onClose(Phase phase) {
  if (phase == Phase::holding) {
    endHold();
    closedSinceKey_ = true;
    return;
  }
  // Closed again while the program waits at a prompt after taking the first
  // close's Esc: the player means it.
  if (phase == Phase::waiting && closeEscTaken_) throw RunStopped{};
  closedSinceKey_ = true;
  if (keyboard().pending() >= Keyboard::kQueueCapacity) return;
  KeyPress escape;
  escape.key = Key::escape;
  deliver(escape);
  closeEscQueued_ = true;
}

// Clock, wait and present ------------------------------------------------------

double WindowSession::nowMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowSession::wait(double ms) {
  // Rounded up, because a rest of 0.4 ms cut to 0 would return at once and spin.
  const int timeoutMs = static_cast<int>(std::ceil(ms));
  if (keyboard().pending() >= Keyboard::kQueueCapacity) {
    // Events left with SDL would make SDL_WaitEventTimeout return immediately, so a plain sleep of
    // at most 10 ms stands in for it.
    SDL_Delay(static_cast<Uint32>(std::min(timeoutMs, 10)));  // events must wait: the queue is full
    return;
  }
  // With no event to fill, SDL leaves what arrived in its queue for the next pump.
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void WindowSession::present(const FrameState& frame) {
  display_.present(console().screen, frame.blinkOn);
  log("present");
}

void WindowSession::changed(const ProgramNews& news, const std::optional<ProgramNews>&) {
  const bool inPlay = news.showing != Showing::title && news.showing != Showing::closingNotice;
  const std::string title = inPlay ? news.title + " - " + news.playTime : news.title;
  // News can come without altering the title, and the window is only touched when the text
  // differs.
  if (title == title_) return;
  title_ = title;
  display_.setTitle(title);
}

}  // namespace vanto
