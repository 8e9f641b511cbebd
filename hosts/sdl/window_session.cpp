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

constexpr double kWaitRestMs = 250;  // a wait with nothing due still looks round now and then (for signals too)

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

bool repeats(Key key) { return key != Key::numLock && key != Key::capsLock && key != Key::altCode; }

}  // namespace

WindowSession::WindowSession(WindowDisplay& display, Console& console, std::string screenshotFolder)
    : display_(display),
      console_(console),
      keyboard_(console.keyboard),
      screenshotFolder_(std::move(screenshotFolder)) {
  refreshMs_ = display_.refreshIntervalMs();
  if (const char* path = std::getenv("VANTO14_FRAME_LOG"); path && *path) frameLog_ = std::fopen(path, "w");
  log("refresh_us", static_cast<int>(std::lround(refreshMs_ * 1000)));
  SDL_StartTextInput();
}

WindowSession::~WindowSession() {
  if (frameLog_) std::fclose(frameLog_);
}

double WindowSession::nowMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowSession::log(const char* what, int detail) {
  if (!frameLog_) return;
  // Wall-clock nanoseconds, so that a script can set its own times beside these.
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(frameLog_, "%s %lld %d\n", what, static_cast<long long>(ns), detail);
  std::fflush(frameLog_);
}

// KeySource and PauseTimer -----------------------------------------------------

void WindowSession::deliverPending(Keyboard&) {
  noteQueueTaken();
  pump(Phase::polling);
  if (keyboard_.pending() > 0) return;
  presentIfDue();
  rest(nowMs() + kPollRestMs);
  pump(Phase::polling);
}

void WindowSession::deliverAtLeastOne(Keyboard&) {
  noteQueueTaken();
  for (;;) {
    pump(Phase::waiting);
    if (keyboard_.pending() > 0) return;
    presentIfDue();
    rest(nowMs() + kWaitRestMs);
  }
}

void WindowSession::pause(int counts) {
  const double until = nowMs() + std::max(counts, 0) * 1000.0 / kCountsPerSecond;
  for (;;) {
    pump(Phase::pausing);  // keys typed meanwhile wait in the queue
    presentIfDue();
    if (nowMs() >= until) return;
    rest(until);
  }
}

void WindowSession::holdUntilKeyOrClose() {
  // The program has ended: keys it left unread and a key still held mean nothing now.
  while (keyboard_.pending() > 0) keyboard_.pollKey();
  typematic_.releaseAll();
  holdEnded_ = false;
  shown_.reset();
  while (!holdEnded_) {
    pump(Phase::holding);
    presentIfDue();
    if (!holdEnded_) rest(nowMs() + kWaitRestMs);
  }
}

// The program only asks for more keys once it has taken every queued one.
void WindowSession::noteQueueTaken() {
  if (closeEscQueued_) {
    closeEscQueued_ = false;
    closeEscTaken_ = true;
  }
}

// Events ------------------------------------------------------------------------

void WindowSession::pump(Phase phase) {
  if (sessionSignal() != 0) {
    if (phase != Phase::holding) throw RunStopped{};
    holdEnded_ = true;
    return;
  }
  SDL_Event event;
  // Events stay with SDL while the queue is full, so fast typing is not lost.
  while (keyboard_.pending() < Keyboard::kQueueCapacity && !holdEnded_ && SDL_PollEvent(&event)) {
    handle(event, phase);
  }
  giveRepeats();
}

void WindowSession::handle(const SDL_Event& event, Phase phase) {
  switch (event.type) {
    case SDL_KEYDOWN: onKeyDown(event.key, phase); break;
    case SDL_KEYUP: onKeyUp(event.key); break;
    case SDL_TEXTINPUT: onText(event.text.text); break;
    case SDL_QUIT: onClose(phase); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      display_.dropTextures();
      shown_.reset();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: readLocks(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          typematic_.releaseAll();
          altCode_.cancel();
          keysAwaitingText_.clear();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          refreshMs_ = display_.refreshIntervalMs();
          shown_.reset();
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
  if (locksRead_) return;
  locksRead_ = true;
  const SDL_Keymod mod = SDL_GetModState();
  std::uint8_t flags = keyboard_.readKeyboardFlags() & ~(kNumLockFlag | kCapsLockFlag);
  if (mod & KMOD_NUM) flags |= kNumLockFlag;
  if (mod & KMOD_CAPS) flags |= kCapsLockFlag;
  keyboard_.writeKeyboardFlags(flags);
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
    const std::filesystem::path folder =
        screenshotFolder_.empty() ? std::filesystem::current_path(error) : std::filesystem::path(screenshotFolder_);
    saveNumberedScreenshot(console_.screen, folder, message);
    std::fprintf(stderr, "vanto14: %s\n", message.c_str());  // lost, if nobody reads it
    return true;
  }
  return false;
}

void WindowSession::onKeyDown(const SDL_KeyboardEvent& event, Phase phase) {
  if (event.repeat) return;  // the game repeats held keys itself
  const SDL_Keysym& key = event.keysym;
  log("key", key.scancode);
  readLocks();
  if (!ignoredForHold(key.scancode)) closedSinceKey_ = false;
  if (hostKey(key)) return;
  if (phase == Phase::holding) {
    if (!ignoredForHold(key.scancode)) holdEnded_ = true;
    return;
  }
  if (const std::optional<int> digit = keypadDigit(key.scancode); digit && (key.mod & KMOD_ALT)) {
    altCode_.digit(*digit);
    return;
  }
  const MappedKeyDown mapped = mapKeyDown(key);
  switch (mapped.kind) {
    case MappedKeyDown::Kind::ignored: return;
    case MappedKeyDown::Kind::text:
      altCode_.cancel();
      keysAwaitingText_.push_back(key.scancode);
      if (keysAwaitingText_.size() > 4) keysAwaitingText_.pop_front();  // a key that never typed anything
      return;
    case MappedKeyDown::Kind::press:
      altCode_.cancel();
      deliver(mapped.press);
      if (repeats(mapped.press.key)) typematic_.press(key.scancode, mapped.press, static_cast<std::uint64_t>(nowMs()));
      return;
  }
}

void WindowSession::onKeyUp(const SDL_KeyboardEvent& event) {
  if (isAltKey(event.keysym.scancode)) {
    if (const std::optional<KeyPress> code = altCode_.release()) deliver(*code);
  }
  typematic_.release(event.keysym.scancode);
}

void WindowSession::onText(const char* text) {
  if (keysAwaitingText_.empty()) return;  // letters, the keypad: their key-downs spoke already
  const int scancode = keysAwaitingText_.front();
  keysAwaitingText_.pop_front();
  const std::vector<KeyPress> presses = mapText(text);
  for (const KeyPress& press : presses) deliver(press);
  if (!presses.empty()) typematic_.press(scancode, presses.back(), static_cast<std::uint64_t>(nowMs()));
}

void WindowSession::onClose(Phase phase) {
  if (phase == Phase::holding) {
    holdEnded_ = true;
    closedSinceKey_ = true;
    return;
  }
  // Closed again while the program waits at a prompt after taking the first
  // close's Esc: the player means it.
  if (phase == Phase::waiting && closeEscTaken_) throw RunStopped{};
  closedSinceKey_ = true;
  if (keyboard_.pending() >= Keyboard::kQueueCapacity) return;
  KeyPress escape;
  escape.key = Key::escape;
  deliver(escape);
  closeEscQueued_ = true;
}

void WindowSession::deliver(const KeyPress& press) {
  if (keyboard_.pending() < Keyboard::kQueueCapacity) keyboard_.press(press);
}

void WindowSession::giveRepeats() {
  const int room = static_cast<int>(Keyboard::kQueueCapacity - keyboard_.pending());
  const int due = typematic_.takeDue(static_cast<std::uint64_t>(nowMs()), room);
  for (int i = 0; i < due; ++i) deliver(typematic_.repeatedPress());
}

// Frames -------------------------------------------------------------------------

bool WindowSession::frameOutdated() { return !shown_ || !(*shown_ == currentFrame()); }

void WindowSession::presentIfDue() {
  if (display_.minimised() || !frameOutdated()) return;
  const double now = nowMs();
  if (now < lastPresentMs_ + refreshMs_) return;  // the next poll or wake-up presents it
  const FrameState frame = currentFrame();
  display_.present(console_.screen, frame.blinkOn);
  shown_ = frame;
  lastPresentMs_ = now;
  log("present");
}

void WindowSession::rest(double untilMs) {
  const double now = nowMs();
  // A session signal does not wake SDL's wait, so no rest is longer than this.
  double wake = std::min(untilMs, now + kWaitRestMs);
  if (!display_.minimised() && frameOutdated()) wake = std::min(wake, lastPresentMs_ + refreshMs_);
  if (const std::optional<std::uint64_t> repeat = typematic_.nextDueMs())
    wake = std::min(wake, static_cast<double>(*repeat));
  if (frames_.textBlinks() && console_.screen.surface.displayMode() == DisplayMode::text) {
    wake = std::min(wake, (std::floor(now / kBlinkPhaseMs) + 1) * kBlinkPhaseMs);
  }
  const int timeoutMs = static_cast<int>(std::ceil(wake - now));
  if (timeoutMs <= 0) return;
  if (keyboard_.pending() >= Keyboard::kQueueCapacity) {
    SDL_Delay(static_cast<Uint32>(std::min(timeoutMs, 10)));  // events must wait: the queue is full
    return;
  }
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace vanto
