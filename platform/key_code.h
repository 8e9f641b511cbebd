// KeyCode: what one key press gives the program. A key that types a character
// gives that byte; a key without one gives the byte 0 and its scan code, like
// a PC keyboard; no key waiting gives nothing. Also the keys the program
// compares against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/letter_case.h"

namespace vanto {

class KeyCode {
 public:
  constexpr KeyCode() = default;  // no key

  // A key that types the byte 1..255 (0 gives no key).
  static constexpr KeyCode character(std::uint8_t byte) { return KeyCode(byte ? 1 : 0, byte); }
  static constexpr KeyCode character(char byte) { return character(static_cast<std::uint8_t>(byte)); }
  // A key without a character: 0 and the scan code 1..255 (0 gives no key).
  static constexpr KeyCode scanCode(std::uint8_t code) { return KeyCode(code ? 2 : 0, code); }

  constexpr bool empty() const { return size_ == 0; }
  constexpr bool isCharacter() const { return size_ == 1; }
  constexpr bool isScanCode() const { return size_ == 2; }
  // The character byte or the scan code; 0 for no key.
  constexpr std::uint8_t value() const { return value_; }
  // The key as the bytes it stands for: "", one byte, or 0 and the scan code.
  constexpr std::size_t size() const { return size_; }
  std::string bytes() const {
    if (isScanCode()) return {'\0', static_cast<char>(value_)};
    return std::string(size_, static_cast<char>(value_));
  }

  // A character key with "a".."z" made capitals; scan codes are left alone,
  // so that no scan code can pass for another key.
  constexpr KeyCode upperCased() const {
    return isCharacter() ? character(upperCase(static_cast<char>(value_))) : *this;
  }
  constexpr bool isCapitalLetter() const { return isCharacter() && value_ >= 'A' && value_ <= 'Z'; }

  friend constexpr bool operator==(KeyCode, KeyCode) = default;

 private:
  constexpr KeyCode(std::uint8_t size, std::uint8_t value) : size_(size), value_(size ? value : 0) {}
  std::uint8_t size_ = 0;
  std::uint8_t value_ = 0;
};

// The keys the program acts on.
inline constexpr KeyCode kUpArrowKey = KeyCode::scanCode(72);
inline constexpr KeyCode kDownArrowKey = KeyCode::scanCode(80);
inline constexpr KeyCode kLeftArrowKey = KeyCode::scanCode(75);
inline constexpr KeyCode kRightArrowKey = KeyCode::scanCode(77);
inline constexpr KeyCode kEscapeKey = KeyCode::character(std::uint8_t{27});
inline constexpr KeyCode kSpaceKey = KeyCode::character(' ');
inline constexpr KeyCode kBackslashKey = KeyCode::character('\\');
inline constexpr KeyCode kSlashKey = KeyCode::character('/');
// A press of the pointer (a click or a tap) on the screen. It reads as a key
// without a character that no keyboard gives: any key to the title, nothing
// to the waits for a character, and in play a move to the square pressed
// (Keyboard::lastPointer tells where).
inline constexpr KeyCode kPointerKey = KeyCode::scanCode(255);

}  // namespace vanto
