// SDL key events as the game sees them, through the core's translator: the
// codes play compares against must come out exactly.
#include "hosts/sdl/key_mapping.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

// Builds the key half of an SDL key event by hand, so the tests need no window or event queue. The
// scancode is the key's position and sym is what the layout puts on it; the two differ in the
// AZERTY and Cyrillic cases.
SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

// The KeyCode a key-down gives, or "text" when its character follows as text.
std::string codeOf(const SDL_Keysym& key, std::uint8_t flags = 0) {
  // A lock key's toggle changes only this function's copy of the flags, so no case affects the
  // next.
  const MappedKeyDown mapped = mapKeyDown(key);
  // These two kinds return before translateKey, since the words stand in for a code.
  if (mapped.kind == MappedKeyDown::Kind::text) return "text";
  if (mapped.kind == MappedKeyDown::Kind::ignored) return "ignored";
  return translateKey(mapped.press, flags).bytes();
}

// The braces build two-byte strings from a zero byte and a second code. A plain literal passed as
// a C string would stop at the zero, and parentheses would mean a count and a character.
const std::string kUp{'\0', 72}, kDown{'\0', 80}, kLeft{'\0', 75}, kRight{'\0', 77};

TEST(KeyMapping, KeysAndTheirCodes) {
  struct Case {
    const char* name;
    SDL_Keysym key;
    std::uint8_t flags;
    std::string code;
  };
  // Flags are the game's lock state, apart from the modifiers in the event. Shift and Caps Lock
  // cancel out for letters, so both together give "a". Num Lock turns keypad 8 from Up into "8"
  // but leaves the separate Up key alone. An empty code means that the press reached the
  // translator and gave no bytes, unlike "ignored", which never gets there.
  const Case cases[] = {
      {"a", keysym(SDL_SCANCODE_A, SDLK_a), 0, "a"},
      {"Shift+a", keysym(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), 0, "A"},
      {"a, Caps Lock", keysym(SDL_SCANCODE_A, SDLK_a), kCapsLockFlag, "A"},
      {"Shift+a, Caps Lock", keysym(SDL_SCANCODE_A, SDLK_a, KMOD_RSHIFT), kCapsLockFlag, "a"},
      {"Ctrl+c", keysym(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), 0, "\x03"},
      {"Alt+a", keysym(SDL_SCANCODE_A, SDLK_a, KMOD_LALT), 0, std::string{'\0', 30}},
      {"AZERTY a", keysym(SDL_SCANCODE_Q, SDLK_a), 0, "a"},     // the layout's letter
      {"Cyrillic key", keysym(SDL_SCANCODE_F, 0x430), 0, "f"},  // its Latin letter
      {"Esc", keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 0, "\x1b"},
      {"Space", keysym(SDL_SCANCODE_SPACE, SDLK_SPACE), 0, " "},
      {"Enter", keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), 0, "\r"},
      {"keypad Enter", keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 0, "\r"},
      {"Up", keysym(SDL_SCANCODE_UP, SDLK_UP), 0, kUp},
      {"Up, Num Lock", keysym(SDL_SCANCODE_UP, SDLK_UP), kNumLockFlag, kUp},
      {"Down", keysym(SDL_SCANCODE_DOWN, SDLK_DOWN), 0, kDown},
      {"Left", keysym(SDL_SCANCODE_LEFT, SDLK_LEFT), 0, kLeft},
      {"Right", keysym(SDL_SCANCODE_RIGHT, SDLK_RIGHT), 0, kRight},
      {"keypad 8", keysym(SDL_SCANCODE_KP_8, SDLK_KP_8), 0, kUp},
      {"keypad 8, Num Lock", keysym(SDL_SCANCODE_KP_8, SDLK_KP_8), kNumLockFlag, "8"},
      {"keypad 2", keysym(SDL_SCANCODE_KP_2, SDLK_KP_2), 0, kDown},
      {"keypad 4", keysym(SDL_SCANCODE_KP_4, SDLK_KP_4), 0, kLeft},
      {"keypad 6", keysym(SDL_SCANCODE_KP_6, SDLK_KP_6), 0, kRight},
      {"keypad 5", keysym(SDL_SCANCODE_KP_5, SDLK_KP_5), 0, ""},
      {"keypad /", keysym(SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE), 0, "/"},
      {"Home", keysym(SDL_SCANCODE_HOME, SDLK_HOME), 0, std::string{'\0', 71}},
      {"F1", keysym(SDL_SCANCODE_F1, SDLK_F1), 0, std::string{'\0', 59}},
      {"Num Lock", keysym(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR), 0, ""},
      {"backslash", keysym(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH), 0, "text"},
      {"slash", keysym(SDL_SCANCODE_SLASH, SDLK_SLASH), 0, "text"},
      {"Shift+1", keysym(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT), 0, "text"},
      {"AltGr+key", keysym(SDL_SCANCODE_MINUS, 0xDF, KMOD_RALT), 0, "text"},  // German "\"
      {"Ctrl+backslash", keysym(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, KMOD_LCTRL), 0, "\x1c"},
      {"Alt+1", keysym(SDL_SCANCODE_1, SDLK_1, KMOD_LALT), 0, ""},
      {"Shift", keysym(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), 0, "ignored"},
      {"Alt", keysym(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), 0, "ignored"},
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c.key, c.flags), c.code) << c.name;
}

TEST(KeyMapping, LockKeysToggleTheGamesOwnFlags) {
  // translateKey changes this variable in place, so the three presses below build on each other.
  std::uint8_t flags = 0;
  translateKey(mapKeyDown(keysym(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR)).press, flags);
  translateKey(mapKeyDown(keysym(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK)).press, flags);
  EXPECT_EQ(flags, kNumLockFlag | kCapsLockFlag);
  // The second Caps Lock press clears its own bit and must leave Num Lock's set.
  translateKey(mapKeyDown(keysym(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK)).press, flags);
  EXPECT_EQ(flags, kNumLockFlag);
}

TEST(KeyMapping, TextGivesItsCharactersButNotLettersOrSpace) {
  // Joins the codes of all the presses a text gives, with both locks off. Text that maps to
  // nothing comes back as an empty string.
  auto codes = [](std::string_view text) {
    std::string out;
    std::uint8_t flags = 0;
    for (const KeyPress& press : mapText(text)) out += translateKey(press, flags).bytes();
    return out;
  };
  EXPECT_EQ(codes("\\"), "\\");
  EXPECT_EQ(codes("/"), "/");
  EXPECT_EQ(codes("!"), "!");
  EXPECT_EQ(codes("a"), "");  // the letter came with its key-down
  EXPECT_EQ(codes("Q"), "");
  EXPECT_EQ(codes(" "), "");
  EXPECT_EQ(codes("\xC3\xA9"), "\x82");  // é is 130 in code page 437
  EXPECT_EQ(codes("\xE2\x82\xAC"), "");  // € has no byte
  EXPECT_EQ(codes("\xC3"), "");          // a broken sequence
}

TEST(KeyMapping, KeypadDigits) {
  // Both ends of the range are checked because SDL places keypad 0 after keypad 9, so subtracting
  // the scancode of keypad 0 would not give the digit.
  EXPECT_EQ(keypadDigit(SDL_SCANCODE_KP_0), 0);
  EXPECT_EQ(keypadDigit(SDL_SCANCODE_KP_1), 1);
  EXPECT_EQ(keypadDigit(SDL_SCANCODE_KP_9), 9);
  // The top row's 1 carries the same digit but is another physical key, and the period is on the
  // keypad without being a digit.
  EXPECT_FALSE(keypadDigit(SDL_SCANCODE_1));
  EXPECT_FALSE(keypadDigit(SDL_SCANCODE_KP_PERIOD));
}

}  // namespace
}  // namespace vanto
