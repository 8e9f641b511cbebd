// From SDL's key events to the physical key presses the core translates.
// Letters come from the key itself (the layout's letter, so Shift and the
// game's own Caps Lock decide the case); digits and punctuation come from the
// layout's text, so "\" and "/" and Shift with the digits type what the key
// caps say on any layout. The cursor block and the keypad stay distinct keys.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace vanto {

struct MappedKeyDown {
  enum class Kind {
    ignored,  // modifiers and keys the game has no code for
    press,    // deliver `press` now
    text,     // the character follows in the text event of this key
  };
  Kind kind = Kind::ignored;
  KeyPress press;
};

MappedKeyDown mapKeyDown(const SDL_Keysym& key);

// The digit of a keypad digit key, for Alt codes.
std::optional<int> keypadDigit(SDL_Scancode scancode);

// The presses of a text event: every character code page 437 has, except the
// letters and the space, which their key-downs already gave.
std::vector<KeyPress> mapText(std::string_view utf8);

bool isAltKey(SDL_Scancode scancode);

}  // namespace vanto
