/*
 * Keeps one slot for the held key, which a newer press overwrites, and works out from its key-down
 * time how many repeats are due; separately, it turns the Alt digits typed into one press on
 * release.
 */
#include "hosts/live/typematic.h"

#include <algorithm>

namespace vanto {

void Typematic::press(int key, const KeyPress& press, std::uint64_t nowMs) { held_ = Held{key, press, nowMs, 0}; }

void Typematic::replacePress(int key, const KeyPress& press) {
  if (held_ && held_->key == key) held_->press = press;
}

void Typematic::release(int key) {
  if (held_ && held_->key == key) held_.reset();
}

std::uint64_t Typematic::dueMs(const Held& held, std::uint64_t repeat) const {
  // Counted from the key-down, so the rate does not drift with late polls.
  return held.downMs + kDelayMs + repeat * 1000 / kRepeatsPerSecond;
}

int Typematic::takeDue(std::uint64_t nowMs, int limit) {
  if (!held_) return 0;
  std::uint64_t due = 0;
  while (dueMs(*held_, held_->repeatsGiven + due) <= nowMs) ++due;
  // Repeats past the limit are counted too. For a key down at 0, takeDue(600, 2) finds 500, 533,
  // 566 and 600 due and returns 2, and the next falls due at 633.
  held_->repeatsGiven += due;
  return static_cast<int>(std::min<std::uint64_t>(due, static_cast<std::uint64_t>(std::max(limit, 0))));
}

std::optional<std::uint64_t> Typematic::nextDueMs() const {
  if (!held_) return std::nullopt;
  return dueMs(*held_, held_->repeatsGiven);
}

std::optional<KeyPress> AltCodeComposer::release() {
  const bool typed = typed_;
  const int code = code_;
  // The copies above come first because cancel() wipes both fields.
  cancel();
  if (!typed || code == 0) return std::nullopt;
  KeyPress press;
  press.key = Key::altCode;
  press.code = code;
  return press;
}

}  // namespace vanto
