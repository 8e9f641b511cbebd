// Key scripts of the headless host: whitespace-separated tokens, one key press
// each, such as "a", "Esc", "KP8", "Alt+130" or "idle" (one poll that finds no
// key). Named keys are case-insensitive; a single printable character is the
// key that types it, "A".."Z" being the letter keys with Shift.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace vanto {

struct ScriptKey {
  bool idle = false;  // no press: one poll finds no key, a wait passes over it
  KeyPress press;
};

struct KeyScript {
  std::vector<ScriptKey> keys;
  std::string unknownToken;  // the first token that names no key; empty if none
  bool ok() const { return unknownToken.empty(); }
};

std::optional<ScriptKey> parseKeyToken(std::string_view token);
KeyScript parseKeyScript(std::string_view text);

}  // namespace vanto
