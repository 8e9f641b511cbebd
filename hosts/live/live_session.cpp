/*
 * Keeps a live game going through polls, waits, pauses and the final hold, each of which pumps the
 * host's events, presents a changed screen and rests until something falls due. The host answers a
 * pump or a wait by calling back into keyDown, deliverPointer, altReleased and their kin, which
 * fill the keyboard's queue or end the hold; the loops then look at that state. Repeats, pauses,
 * frames and the blink share the one clock, nowMs().
 */
#include "hosts/live/live_session.h"

#include <algorithm>
#include <cmath>

namespace vanto {

namespace {

// A repeated lock key would keep switching its flag, and an Alt code is made when Alt is let go,
// so no key is held for it.
bool repeats(Key key) { return key != Key::numLock && key != Key::capsLock && key != Key::altCode; }

}  // namespace

LiveSession::LiveSession(Console& console, LiveRests rests)
    : console_(console), keyboard_(console.keyboard), rests_(rests) {}

// KeySource and PauseTimer -----------------------------------------------------

void LiveSession::deliverPending(Keyboard&) {
  pumpAndRepeat(Phase::polling);
  if (keyboard_.pending() > 0) return;
  presentIfDue();
  // A poll between pauses (the title's) returns at once, so the prompt keeps
  // its rate. Polls one after another (the key loop's) rest until a key
  // arrives or something falls due: that keeps an idle game idle.
  if (pausedSincePoll_) {
    pausedSincePoll_ = false;
    return;
  }
  rest(nowMs() + rests_.pollMs);
  // The rest may have ended because a key arrived or a repeat fell due; pumping again hands it
  // over in this same poll.
  pumpAndRepeat(Phase::polling);
}

void LiveSession::deliverAtLeastOne(Keyboard&) {
  for (;;) {
    pumpAndRepeat(Phase::waiting);
    if (keyboard_.pending() > 0) return;
    presentIfDue();
    rest(nowMs() + rests_.waitMs);
  }
}

void LiveSession::pause(int counts) {
  pausedSincePoll_ = true;
  // 3800 counts make 500 ms. Zero or negative counts end at once, but still after one pump and one
  // chance to present.
  const double until = nowMs() + std::max(counts, 0) * 1000.0 / kCountsPerSecond;
  for (;;) {
    pumpAndRepeat(Phase::pausing);  // keys typed meanwhile wait in the queue
    presentIfDue();
    if (nowMs() >= until) return;
    rest(until);
  }
}

void LiveSession::holdUntilKey() {
  // The program has ended: keys it left unread and a key still held mean nothing now.
  while (keyboard_.pending() > 0) keyboard_.pollKey();
  typematic_.releaseAll();
  holding_ = true;
  holdEnded_ = false;
  needFrame();
  while (!holdEnded_) {
    pump(Phase::holding);
    presentIfDue();
    // The pump may have ended the hold already; resting then would only delay the exit.
    if (!holdEnded_) rest(nowMs() + rests_.waitMs);
  }
  holding_ = false;
}

// Keys ---------------------------------------------------------------------------

LiveSession::KeyDownTaken LiveSession::keyDown(const KeyDown& down) {
  if (holding_) {
    if (!down.endsHold) return KeyDownTaken::no;
    holdEnded_ = true;
    return KeyDownTaken::endedHold;
  }
  switch (down.kind) {
    case KeyDown::Kind::ignored: return KeyDownTaken::no;
    case KeyDown::Kind::altDigit: altCode_.digit(down.digit); return KeyDownTaken::altDigit;
    case KeyDown::Kind::text: altCode_.cancel(); return KeyDownTaken::awaitsText;
    case KeyDown::Kind::press:
      altCode_.cancel();
      pressKey(down.keyId, down.press);
      return KeyDownTaken::pressed;
  }
  return KeyDownTaken::no;
}

void LiveSession::pressKey(int keyId, const KeyPress& press) {
  deliver(press);
  // Repeating starts even when the queue had no room for the first press.
  if (repeats(press.key)) typematic_.press(keyId, press, static_cast<std::uint64_t>(nowMs()));
}

void LiveSession::deliver(const KeyPress& press) {
  if (keyboard_.pending() >= Keyboard::kQueueCapacity) return;
  // Counted by the queue's growth, so a press that queues nothing leaves keysDelivered_ alone.
  const std::size_t before = keyboard_.pending();
  keyboard_.press(press);  // a lock key changes the flags and queues nothing
  keysDelivered_ += keyboard_.pending() - before;
}

void LiveSession::deliverPointer(PointerPress where) {
  if (holding_) {
    holdEnded_ = true;
    return;
  }
  if (keyboard_.pending() >= Keyboard::kQueueCapacity) return;
  keyboard_.pressPointer(where);
  ++keysDelivered_;
}

void LiveSession::focusLost() {
  typematic_.releaseAll();
  altCode_.cancel();
}

// During the hold a finished code is used up and still reported as true, but not queued.
bool LiveSession::altReleased() {
  const std::optional<KeyPress> typed = altCode_.release();
  if (!typed) return false;
  if (!holding_) deliver(*typed);
  return true;
}

// Only the first call has an effect, so a later report from the host cannot undo a lock the player
// has switched in the game. The other flag bits are kept.
void LiveSession::seedLocks(bool numLock, bool capsLock) {
  if (locksSeeded_) return;
  locksSeeded_ = true;
  std::uint8_t flags = keyboard_.readKeyboardFlags() & ~(kNumLockFlag | kCapsLockFlag);
  if (numLock) flags |= kNumLockFlag;
  if (capsLock) flags |= kCapsLockFlag;
  keyboard_.writeKeyboardFlags(flags);
}

void LiveSession::pumpAndRepeat(Phase phase) {
  pump(phase);
  giveRepeats();
}

void LiveSession::giveRepeats() {
  // With room for 2 and 5 repeats due, 2 are delivered and takeDue drops the other 3.
  const int room = static_cast<int>(Keyboard::kQueueCapacity - keyboard_.pending());
  const int due = typematic_.takeDue(static_cast<std::uint64_t>(nowMs()), room);
  for (int i = 0; i < due; ++i) deliver(typematic_.repeatedPress());
}

// Frames and rests ---------------------------------------------------------------

bool LiveSession::frameOutdated() { return !shown_ || !(*shown_ == frames_.current(console_.screen, nowMs())); }

void LiveSession::presentIfDue() {
  if (!canPresent() || !frameOutdated()) return;
  const double now = nowMs();
  // With a refresh of 16 ms and a frame shown at 100, a change at 105 waits until 116.
  // lastPresentMs_ starts at minus infinity, so the first frame is never held back.
  if (now < lastPresentMs_ + refreshMs_) return;  // the next poll or wake-up presents it
  const FrameState frame = frames_.current(console_.screen, now);
  present(frame);
  shown_ = frame;
  lastPresentMs_ = now;
}

void LiveSession::rest(double untilMs) {
  const double now = nowMs();
  double wake = std::min(untilMs, now + rests_.longestMs);
  // Only while the host can present: otherwise the outdated frame would stay due, wake would lie
  // in the past and the callers' loops would spin without resting.
  if (canPresent() && frameOutdated()) wake = std::min(wake, lastPresentMs_ + refreshMs_);
  if (const std::optional<std::uint64_t> repeat = typematic_.nextDueMs())
    wake = std::min(wake, static_cast<double>(*repeat));
  // textBlinks() keeps its last answer in graphics mode, hence the mode test. A phase lasts about
  // 228.6 ms, so at 300 the next change is at about 457.1.
  if (frames_.textBlinks() && console_.screen.surface.displayMode() == DisplayMode::text)
    wake = std::min(wake, (std::floor(now / kTextBlinkPhaseMs) + 1) * kTextBlinkPhaseMs);
  if (wake > now) wait(wake - now);
}

}  // namespace vanto
