/*
 * Splits SDL keyboard input into two halves that together produce key presses. mapKeyDown looks at
 * the physical key first, then at its letter, then at Ctrl and left Alt, and what remains it marks
 * as text to be picked up from the text event. mapText handles that event and leaves out ASCII
 * letters and the space, because key-downs have already delivered them. A change to what one half
 * delivers therefore has to be matched in the other, or a character arrives twice or is lost. No
 * state is kept between calls.
 */
#include "hosts/sdl/key_mapping.h"

#include <array>
#include <utility>

#include "platform/code_page_437.h"

namespace vanto {

namespace {

// Keys that are the same physical key on every layout.
// clang-format off
constexpr std::array<std::pair<SDL_Scancode, Key>, 45> kNamedKeys = {{
    {SDL_SCANCODE_ESCAPE,       Key::escape},    {SDL_SCANCODE_RETURN,       Key::enter},
    {SDL_SCANCODE_KP_ENTER,     Key::enter},     {SDL_SCANCODE_TAB,          Key::tab},
    {SDL_SCANCODE_BACKSPACE,    Key::backspace}, {SDL_SCANCODE_SPACE,        Key::space},
    {SDL_SCANCODE_UP,           Key::up},        {SDL_SCANCODE_DOWN,         Key::down},
    {SDL_SCANCODE_LEFT,         Key::left},      {SDL_SCANCODE_RIGHT,        Key::right},
    {SDL_SCANCODE_HOME,         Key::home},      {SDL_SCANCODE_END,          Key::end},
    {SDL_SCANCODE_PAGEUP,       Key::pageUp},    {SDL_SCANCODE_PAGEDOWN,     Key::pageDown},
    {SDL_SCANCODE_INSERT,       Key::insert},    {SDL_SCANCODE_DELETE,       Key::del},
    {SDL_SCANCODE_F1,           Key::f1},        {SDL_SCANCODE_F2,           Key::f2},
    {SDL_SCANCODE_F3,           Key::f3},        {SDL_SCANCODE_F4,           Key::f4},
    {SDL_SCANCODE_F5,           Key::f5},        {SDL_SCANCODE_F6,           Key::f6},
    {SDL_SCANCODE_F7,           Key::f7},        {SDL_SCANCODE_F8,           Key::f8},
    {SDL_SCANCODE_F9,           Key::f9},        {SDL_SCANCODE_F10,          Key::f10},
    {SDL_SCANCODE_F11,          Key::f11},       {SDL_SCANCODE_F12,          Key::f12},
    {SDL_SCANCODE_KP_0,         Key::keypad0},   {SDL_SCANCODE_KP_1,         Key::keypad1},
    {SDL_SCANCODE_KP_2,         Key::keypad2},   {SDL_SCANCODE_KP_3,         Key::keypad3},
    {SDL_SCANCODE_KP_4,         Key::keypad4},   {SDL_SCANCODE_KP_5,         Key::keypad5},
    {SDL_SCANCODE_KP_6,         Key::keypad6},   {SDL_SCANCODE_KP_7,         Key::keypad7},
    {SDL_SCANCODE_KP_8,         Key::keypad8},   {SDL_SCANCODE_KP_9,         Key::keypad9},
    {SDL_SCANCODE_KP_PERIOD,    Key::keypadPeriod},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::numLock},   {SDL_SCANCODE_CAPSLOCK,     Key::capsLock},
    // The keypad's operators type their character whatever Num Lock says.
    {SDL_SCANCODE_KP_DIVIDE,    Key::character}, {SDL_SCANCODE_KP_MULTIPLY,  Key::character},
    {SDL_SCANCODE_KP_MINUS,     Key::character}, {SDL_SCANCODE_KP_PLUS,      Key::character},
}};
// clang-format on

char keypadOperator(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_DIVIDE: return '/';
    case SDL_SCANCODE_KP_MULTIPLY: return '*';
    case SDL_SCANCODE_KP_MINUS: return '-';
    // Plus has no case of its own and lands here. The caller asks only about scancodes that
    // kNamedKeys maps to Key::character, so another such entry in the table needs a case here or
    // it will type '+'.
    default: return '+';
  }
}

std::optional<Key> namedKey(SDL_Scancode scancode) {
  for (const auto& [code, key] : kNamedKeys) {
    if (code == scancode) return key;
  }
  return std::nullopt;
}

// The letter a key gives: the layout's, or for a layout without Latin letters
// the letter printed at that place on a US keyboard.
std::optional<char> letterOf(const SDL_Keysym& key) {
  // SDL's letter keycodes are the lower-case ASCII codes, so the cast yields 'a' to 'z' even with
  // Shift held; Shift travels separately in the press.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
  // The test for 0x80 and up leaves alone a layout that puts ASCII punctuation on a US letter key,
  // so that character still comes as text. A Cyrillic layout's key at the US C position passes and
  // gives 'a' + 2 = 'c'.
  if (key.sym >= 0x80 && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return std::nullopt;
}

}  // namespace

MappedKeyDown mapKeyDown(const SDL_Keysym& key) {
  MappedKeyDown mapped;
  KeyPress& press = mapped.press;
  press.shift = (key.mod & KMOD_SHIFT) != 0;
  press.ctrl = (key.mod & KMOD_CTRL) != 0;
  press.alt = (key.mod & KMOD_ALT) != 0;

  // The table goes first because some of its keys have printable keycodes too: the space would
  // otherwise reach the text branch at the end, and mapText drops it.
  if (const std::optional<Key> named = namedKey(key.scancode)) {
    press.key = *named;
    if (press.key == Key::character) press.character = keypadOperator(key.scancode);
    mapped.kind = MappedKeyDown::Kind::press;
    return mapped;
  }
  // Letters are settled before the Ctrl and Alt tests, so Ctrl+C is a letter press of 'c' with the
  // ctrl flag set.
  if (const std::optional<char> letter = letterOf(key)) {
    press.key = Key::letter;
    press.character = *letter;
    mapped.kind = MappedKeyDown::Kind::press;
    return mapped;
  }
  const bool printable = key.sym >= 0x21 && key.sym < 0x7F;
  // SDL sets this bit in keycodes that stand for a key without a character. The kind is still
  // ignored at this point, though the modifier flags are filled in.
  if (!printable && (key.sym & SDLK_SCANCODE_MASK)) return mapped;  // modifiers and the rest
  // Ctrl together with Alt is kept out because some systems report AltGr as that pair, and its
  // character has to come from the text event.
  if (press.ctrl && !press.alt && printable) {
    // Ctrl with punctuation gives a control code or nothing, and no text.
    press.key = Key::character;
    press.character = static_cast<char>(key.sym);
    mapped.kind = MappedKeyDown::Kind::press;
    return mapped;
  }
  if (key.mod & KMOD_LALT) {
    // Alt with a character key has no code on a PC. The right Alt is left to
    // the layout: on many it is AltGr, which types characters such as "".
    press.key = Key::character;
    // A layout character outside ASCII, such as 0xE9, does not fit this path, so '?' takes its
    // place and the press still carries the alt flag.
    press.character = printable ? static_cast<char>(key.sym) : '?';
    mapped.kind = MappedKeyDown::Kind::press;
    return mapped;
  }
  // Shift+1 ends here: its keycode is '1', and the layout decides in the text event which
  // character it types. The press has no key set, so callers must look at the kind first.
  mapped.kind = MappedKeyDown::Kind::text;
  return mapped;
}

std::optional<int> keypadDigit(SDL_Scancode scancode) {
  // SDL numbers keypad 0 after keypad 9, so it cannot join the range below, where keypad 7 gives 1
  // + 6 = 7.
  if (scancode == SDL_SCANCODE_KP_0) return 0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 1 + (scancode - SDL_SCANCODE_KP_1);
  return std::nullopt;
}

std::vector<KeyPress> mapText(std::string_view utf8) {
  std::vector<KeyPress> presses;
  for (const char32_t c : decodeUtf8(utf8)) {
    const bool asciiLetter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (asciiLetter || c == U' ') continue;
    const std::optional<std::uint8_t> byte = codePage437Of(c);
    // A character that code page 437 lacks is skipped by itself; the rest of the text is still
    // mapped.
    if (!byte) continue;
    KeyPress press;
    press.key = Key::character;
    // Codes from 0x80 up become negative where char is signed, so convert to unsigned before using
    // one as an index.
    press.character = static_cast<char>(*byte);
    presses.push_back(press);
  }
  return presses;
}

bool isAltKey(SDL_Scancode scancode) { return scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT; }

}  // namespace vanto
