// From the browser's key events to the physical key presses the core
// translates. Letters and punctuation come from the layout's text
// (KeyboardEvent.key), so Shift and the game's own Caps Lock decide a letter's
// case and "\" and "/" type what the key caps say; the cursor block, the
// keypad and the other named keys come from the key's place
// (KeyboardEvent.code), so the keypad stays distinct whatever the system's
// Num Lock says. Keys the browser needs (Tab and Shift+Tab to move the focus,
// Ctrl and Meta shortcuts but Ctrl+Z and Ctrl+Y, the game's undo and redo,
// F5, F11, F12) are left to it.
#pragma once

#include <string>

#include "platform/keyboard.h"

namespace vanto {

struct DomKeyEvent {
  std::string code;  // KeyboardEvent.code, e.g. "KeyA", "Numpad8", "ArrowUp"
  std::string key;   // KeyboardEvent.key, e.g. "a", "\\", "ArrowUp"
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool altGraph = false;  // getModifierState("AltGraph"): Ctrl and Alt then only type a character
};

struct DomKeyAction {
  enum class Kind {
    browser,   // the browser's own: neither delivered nor prevented
    ignored,   // modifiers alone: nothing to deliver
    press,     // deliver `press` (its default prevented)
    altDigit,  // a keypad digit typed with Alt: part of an Alt code
  };
  Kind kind = Kind::browser;
  KeyPress press;
  int digit = 0;
};

DomKeyAction mapDomKeyDown(const DomKeyEvent& event);

bool isDomAltKey(const std::string& code);

}  // namespace vanto
