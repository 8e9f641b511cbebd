// Keyboard services: the one translator from a physical key press to the
// KeyCode the program reads, the queue of pending keys, polling and waiting,
// and the keyboard-flags byte. The flags byte here is a private
// copy: its Num Lock and Caps Lock bits govern the translation.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/key_code.h"

namespace vanto {

inline constexpr std::uint8_t kShiftRightFlag = 0x01;
inline constexpr std::uint8_t kShiftLeftFlag = 0x02;
inline constexpr std::uint8_t kCtrlFlag = 0x04;
inline constexpr std::uint8_t kAltFlag = 0x08;
inline constexpr std::uint8_t kScrollLockFlag = 0x10;
inline constexpr std::uint8_t kNumLockFlag = 0x20;
inline constexpr std::uint8_t kCapsLockFlag = 0x40;
inline constexpr std::uint8_t kInsertFlag = 0x80;

// Physical keys as a host sees them.
enum class Key : std::uint8_t {
  letter,     // KeyPress::character is 'a'..'z'; Shift and Caps Lock decide the case
  character,  // any other printable key; KeyPress::character is what the layout typed
  space,
  escape,
  enter,
  tab,
  backspace,
  up,
  down,
  left,
  right,
  home,
  end,
  pageUp,
  pageDown,
  insert,
  del,  // the separate cursor block
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  keypad0,
  keypad1,
  keypad2,
  keypad3,
  keypad4,
  keypad5,
  keypad6,
  keypad7,
  keypad8,
  keypad9,
  keypadPeriod,
  numLock,
  capsLock,
  altCode,  // a code typed with Alt on the keypad; KeyPress::code is 1..255
};

struct KeyPress {
  Key key = Key::space;
  char character = 0;  // for letter and character
  int code = 0;        // for altCode
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Turns a press into its KeyCode under the given flags byte. Lock keys toggle
// their bit in flags and, like keys that yield nothing, give no key.
KeyCode translateKey(const KeyPress& press, std::uint8_t& flags);

// Supplies key presses when the program asks for keys and has none pending.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Must not block: hand over whatever presses are waiting (maybe none).
  virtual void deliverPending(class Keyboard& keyboard) = 0;
  // Block until at least one press has been handed over.
  virtual void deliverAtLeastOne(class Keyboard& keyboard) = 0;
};

// Where the pointer was pressed, in frame pixels.
struct PointerPress {
  int x = 0;
  int y = 0;
  friend bool operator==(PointerPress, PointerPress) = default;
};

class Keyboard {
 public:
  static constexpr std::size_t kQueueCapacity = 15;

  void connect(KeySource* source) { source_ = source; }
  KeySource* source() const { return source_; }

  // Host side: translate and queue one press (lost when the queue is full).
  void press(const KeyPress& press);
  // Host side: queue a pointer press as kPointerKey, in turn with the keys.
  void pressPointer(PointerPress where);
  // Program side.
  KeyCode pollKey();
  KeyCode waitKey();  // the next character key; scan-code keys are discarded
  // Takes the next key whole, waiting as needed (character or scan code).
  // Both waits give no key at once when no source is connected.
  KeyCode waitAnyKey();

  std::uint8_t readKeyboardFlags() const { return flags_; }
  void writeKeyboardFlags(std::uint8_t flags) { flags_ = flags; }

  // Where the last kPointerKey taken from the queue was pressed.
  PointerPress lastPointer() const { return lastPointer_; }

  std::size_t pending() const { return queue_.size(); }

 private:
  KeyCode take();

  KeySource* source_ = nullptr;
  std::deque<KeyCode> queue_;
  std::deque<PointerPress> pointers_;  // one for each kPointerKey queued
  PointerPress lastPointer_;
  std::uint8_t flags_ = 0;
};

}  // namespace vanto
