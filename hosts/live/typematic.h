// Held keys repeat as a PC keyboard repeats them: only the key pressed last,
// after a delay, then at a steady rate, until it is let go. The window system's
// or the browser's own repeat events are ignored, so the game's repeat is the
// same everywhere.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace vanto {

class Typematic {
 public:
  static constexpr std::uint64_t kDelayMs = 500;
  static constexpr std::uint64_t kRepeatsPerSecond = 30;

  // A key went down: it becomes the key that repeats. `key` identifies the
  // physical key for the release.
  void press(int key, const KeyPress& press, std::uint64_t nowMs);
  // Changes what the held key repeats (the text of a key arrives after it).
  void replacePress(int key, const KeyPress& press);
  void release(int key);
  void releaseAll() { held_.reset(); }

  // The number of repeats due by nowMs, at most `limit`; they count as given.
  // Repeats beyond the limit are dropped, as a full keyboard buffer drops them,
  // so a slow reader never gets a backlog.
  int takeDue(std::uint64_t nowMs, int limit);
  std::optional<std::uint64_t> nextDueMs() const;
  const KeyPress& repeatedPress() const { return held_->press; }

 private:
  struct Held {
    int key;
    KeyPress press;
    std::uint64_t downMs;
    std::uint64_t repeatsGiven;
  };
  std::uint64_t dueMs(const Held& held, std::uint64_t repeat) const;

  std::optional<Held> held_;
};

// Alt held and a code typed on the keypad's digits gives that character when
// Alt is let go, as on a PC (the code is taken modulo 256; 0 gives nothing).
class AltCodeComposer {
 public:
  void digit(int value) {
    code_ = (code_ * 10 + value) % 256;
    typed_ = true;
  }
  // Alt was let go: the press to deliver, if digits were typed.
  std::optional<KeyPress> release();
  void cancel() { code_ = 0, typed_ = false; }

 private:
  int code_ = 0;
  bool typed_ = false;
};

}  // namespace vanto
