#include "hosts/web/web_session.h"

#include <algorithm>
#include <cmath>

#include "hosts/web/browser.h"
#include "platform/palette.h"

namespace vanto {

namespace {

constexpr int kTextFrameHeight = kTextRows * 16;  // 640x400

bool repeats(Key key) { return key != Key::numLock && key != Key::capsLock && key != Key::altCode; }

}  // namespace

WebSession::WebSession(Console& console) : console_(console), keyboard_(console.keyboard) {
  colourNumbers_.resize(std::size_t{kScreenWidth} * kTextFrameHeight);
  rgba_.resize(std::size_t{kScreenWidth} * kScreenHeight * 4);
}

// KeySource and PauseTimer -----------------------------------------------------

void WebSession::deliverPending(Keyboard&) {
  giveRepeats();
  if (keyboard_.pending() > 0) return;
  presentIfChanged();
  // A poll between pauses (the title's) returns at once, so the prompt keeps
  // its rate. Polls one after another (the key loop's) rest until a key
  // arrives or a held key is due to repeat: that keeps an idle page idle.
  if (pausedSincePoll_) {
    pausedSincePoll_ = false;
    return;
  }
  restUntil(browser::nowMs() + kPollRestMs);
  giveRepeats();
}

void WebSession::deliverAtLeastOne(Keyboard&) {
  for (;;) {
    giveRepeats();
    if (keyboard_.pending() > 0) return;
    presentIfChanged();
    restUntil(browser::nowMs() + kPollRestMs);
  }
}

void WebSession::pause(int counts) {
  pausedSincePoll_ = true;
  const double until = browser::nowMs() + std::max(counts, 0) * 1000.0 / kCountsPerSecond;
  presentIfChanged();
  // Keys typed meanwhile wait in the queue; a key event only ends one rest.
  while (browser::nowMs() < until) {
    restUntil(until);
    giveRepeats();
  }
}

void WebSession::holdUntilKey() {
  // The program has ended: keys it left unread and a key still held mean nothing now.
  while (keyboard_.pending() > 0) keyboard_.pollKey();
  typematic_.releaseAll();
  holding_ = true;
  holdEnded_ = false;
  updateLeaveGuard();
  while (!holdEnded_) {
    presentIfChanged();
    restUntil(browser::nowMs() + kPollRestMs);
  }
  holding_ = false;
}

// Key events ---------------------------------------------------------------------

// The game keeps its own Num Lock and Caps Lock; they start as the browser's
// once it can tell them, which is at a key event.
void WebSession::readLocks(const DomLockStates& locks) {
  if (locksRead_ || !locks.known) return;
  locksRead_ = true;
  std::uint8_t flags = keyboard_.readKeyboardFlags() & ~(kNumLockFlag | kCapsLockFlag);
  if (locks.numLock) flags |= kNumLockFlag;
  if (locks.capsLock) flags |= kCapsLockFlag;
  keyboard_.writeKeyboardFlags(flags);
}

bool WebSession::keyDown(const DomKeyEvent& event, bool repeat, const DomLockStates& locks) {
  const DomKeyAction action = mapDomKeyDown(event);
  if (action.kind == DomKeyAction::Kind::browser) return false;
  if (repeat) return true;  // the game repeats held keys itself
  readLocks(locks);
  if (action.kind == DomKeyAction::Kind::ignored) return false;
  if (holding_) {
    holdEnded_ = true;
    return true;
  }
  if (action.kind == DomKeyAction::Kind::altDigit) {
    altCode_.digit(action.digit);
    return true;
  }
  altCode_.cancel();
  deliver(action.press);
  if (repeats(action.press.key)) {
    typematic_.press(keyId(event.code), action.press, static_cast<std::uint64_t>(browser::nowMs()));
  }
  return true;
}

bool WebSession::keyUp(const std::string& code) {
  typematic_.release(keyId(code));
  if (!isDomAltKey(code)) return false;
  const std::optional<KeyPress> typed = altCode_.release();
  if (!typed) return false;
  if (!holding_) deliver(*typed);
  return true;  // no menu bar for an Alt that typed a code
}

void WebSession::focusLost() {
  typematic_.releaseAll();
  altCode_.cancel();
}

int WebSession::keyId(const std::string& code) {
  return keyIds_.try_emplace(code, static_cast<int>(keyIds_.size())).first->second;
}

void WebSession::deliver(const KeyPress& press) {
  const std::size_t before = keyboard_.pending();
  keyboard_.press(press);  // lost when the queue is full
  keysDelivered_ += keyboard_.pending() - before;
}

void WebSession::giveRepeats() {
  const int room = static_cast<int>(Keyboard::kQueueCapacity - keyboard_.pending());
  const int due = typematic_.takeDue(static_cast<std::uint64_t>(browser::nowMs()), room);
  for (int i = 0; i < due; ++i) deliver(typematic_.repeatedPress());
}

// Resting and frames -------------------------------------------------------------

void WebSession::restUntil(double untilMs) {
  updateLeaveGuard();
  const double now = browser::nowMs();
  double wake = untilMs;
  if (const std::optional<std::uint64_t> repeat = typematic_.nextDueMs()) {
    wake = std::min(wake, static_cast<double>(*repeat));
  }
  if (frames_.textBlinks() && console_.screen.surface.displayMode() == DisplayMode::text) {
    wake = std::min(wake, (std::floor(now / kTextBlinkPhaseMs) + 1) * kTextBlinkPhaseMs);
  }
  browser::rest(std::max(wake - now, 0.0));
}

// A game is in play once the program has taken a key in the graphics mode
// (the title's key; Esc there leads straight to the text mode) and until the
// closing notice.
void WebSession::updateLeaveGuard() {
  const bool inPlay = !holding_ && console_.screen.surface.displayMode() == DisplayMode::graphics &&
                      keysDelivered_ > keyboard_.pending();
  if (leaveGuard_ == inPlay) return;
  leaveGuard_ = inPlay;
  browser::setLeaveGuard(inPlay);
}

void WebSession::presentIfChanged() {
  const FrameState frame = frames_.current(console_.screen, browser::nowMs());
  if (shown_ == frame) return;
  const Screen& screen = console_.screen;
  const bool text = frame.mode == DisplayMode::text;
  const std::uint8_t* numbers = screen.surface.frame().pixels().data();
  if (text) {
    renderTextMode(screen.text, colourNumbers_.data(), frame.blinkOn);
    numbers = colourNumbers_.data();
  }
  const int height = text ? kTextFrameHeight : kScreenHeight;
  std::uint8_t* out = rgba_.data();
  for (int i = 0; i < kScreenWidth * height; ++i, out += 4) {
    const Rgb colour = kPalette[numbers[i] & 15];
    out[0] = colour.r;
    out[1] = colour.g;
    out[2] = colour.b;
    out[3] = 255;
  }
  browser::present(rgba_.data(), height);
  shown_ = frame;
}

}  // namespace vanto
