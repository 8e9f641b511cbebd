// The one translator from a physical key press to its KeyCode, as a PC
// keyboard and its BIOS produce them: characters as single bytes, keys without
// a character as 0 and the key's scan code. The separate cursor block gives
// the same codes as the keypad with Num Lock off. Combinations the PC has no
// code for are dropped (no key).
#include <array>
#include <cctype>
#include <optional>

#include "platform/keyboard.h"

namespace vanto {

namespace {

// Scan codes of the letter keys a..z, for Alt with a letter.
// clang-format off
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    //  a   b   c   d   e   f   g   h   i   j   k   l   m
       30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    //  n   o   p   q   r   s   t   u   v   w   x   y   z
       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};
// clang-format on

// Codes of a key without a character: plain, with Shift, with Ctrl, with Alt
// (0: that combination gives nothing).
struct ScanCodes {
  std::uint8_t plain, shift, ctrl, alt;
};

//                                         plain shift ctrl  alt
// clang-format off
constexpr std::array<ScanCodes, 10> kCursorBlock = {{
    /* up       */                        {  72,   72,  141,   0},
    /* down     */                        {  80,   80,  145,   0},
    /* left     */                        {  75,   75,  115,   0},
    /* right    */                        {  77,   77,  116,   0},
    /* home     */                        {  71,   71,  119,   0},
    /* end      */                        {  79,   79,  117,   0},
    /* pageUp   */                        {  73,   73,  132,   0},
    /* pageDown */                        {  81,   81,  118,   0},
    /* insert   */                        {  82,   82,  146,   0},
    /* del      */                        {  83,   83,  147,   0},
}};
// clang-format on
static_assert(static_cast<int>(Key::del) - static_cast<int>(Key::up) + 1 == kCursorBlock.size());

// clang-format off
constexpr std::array<ScanCodes, 12> kFunctionKeys = {{
    /* F1  */ {  59,   84,   94,  104},
    /* F2  */ {  60,   85,   95,  105},
    /* F3  */ {  61,   86,   96,  106},
    /* F4  */ {  62,   87,   97,  107},
    /* F5  */ {  63,   88,   98,  108},
    /* F6  */ {  64,   89,   99,  109},
    /* F7  */ {  65,   90,  100,  110},
    /* F8  */ {  66,   91,  101,  111},
    /* F9  */ {  67,   92,  102,  112},
    /* F10 */ {  68,   93,  103,  113},
    /* F11 */ { 133,  135,  137,  139},
    /* F12 */ { 134,  136,  138,  140},
}};
// clang-format on
static_assert(static_cast<int>(Key::f12) - static_cast<int>(Key::f1) + 1 == kFunctionKeys.size());

// The keypad keys with Num Lock off act as these keys (keypad 5: none).
// clang-format off
constexpr std::array<std::optional<Key>, 11> kKeypadAsCursor = {
    /* 0 */ Key::insert, /* 1 */ Key::end,   /* 2 */ Key::down, /* 3 */ Key::pageDown,
    /* 4 */ Key::left,   /* 5 */ std::nullopt, /* 6 */ Key::right, /* 7 */ Key::home,
    /* 8 */ Key::up,     /* 9 */ Key::pageUp, /* . */ Key::del,
};
// clang-format on
static_assert(static_cast<int>(Key::keypadPeriod) - static_cast<int>(Key::keypad0) + 1 == kKeypadAsCursor.size());

KeyCode character(int byte) {
  return byte >= 1 && byte <= 255 ? KeyCode::character(static_cast<std::uint8_t>(byte)) : KeyCode{};
}

KeyCode withModifiers(const ScanCodes& codes, const KeyPress& press) {
  if (press.alt) return KeyCode::scanCode(codes.alt);
  if (press.ctrl) return KeyCode::scanCode(codes.ctrl);
  if (press.shift) return KeyCode::scanCode(codes.shift);
  return KeyCode::scanCode(codes.plain);
}

int keyOffset(Key key, Key first) { return static_cast<int>(key) - static_cast<int>(first); }

KeyCode letter(const KeyPress& press, std::uint8_t flags) {
  const int lower = std::tolower(static_cast<unsigned char>(press.character));
  if (lower < 'a' || lower > 'z') return {};
  const int index = lower - 'a';
  if (press.alt) return KeyCode::scanCode(kLetterScanCodes[index]);
  if (press.ctrl) return character(index + 1);
  const bool capital = press.shift != ((flags & kCapsLockFlag) != 0);
  return character(capital ? 'A' + index : lower);
}

// Ctrl with a few punctuation keys gives the remaining control codes; Ctrl+2
// gives NUL, which the PC reports as 0,3. Other combinations give nothing.
KeyCode ctrlCharacter(char typed) {
  // clang-format off
  switch (typed) {
    case '[': case '{': return character(27);
    case '\\': case '|': return character(28);
    case ']': case '}': return character(29);
    case '6': case '^': return character(30);
    case '-': case '_': return character(31);
    case '2': case '@': return KeyCode::scanCode(3);
    default: return {};
  }
  // clang-format on
}

}  // namespace

KeyCode translateKey(const KeyPress& press, std::uint8_t& flags) {
  switch (press.key) {
    case Key::letter: return letter(press, flags);
    case Key::character:
      if (press.alt) return {};
      if (press.ctrl) return ctrlCharacter(press.character);
      return character(static_cast<unsigned char>(press.character));
    case Key::space: return character(32);
    case Key::escape: return press.alt ? KeyCode::scanCode(1) : character(27);
    case Key::enter: return press.alt ? KeyCode::scanCode(28) : character(press.ctrl ? 10 : 13);
    case Key::backspace: return press.alt ? KeyCode::scanCode(14) : character(press.ctrl ? 127 : 8);
    case Key::tab:
      if (press.alt) return KeyCode::scanCode(165);
      if (press.ctrl) return KeyCode::scanCode(148);
      return press.shift ? KeyCode::scanCode(15) : character(9);
    case Key::numLock: flags ^= kNumLockFlag; return {};
    case Key::capsLock: flags ^= kCapsLockFlag; return {};
    case Key::altCode: return character(press.code);
    default: break;
  }
  if (press.key >= Key::up && press.key <= Key::del) {
    return withModifiers(kCursorBlock[keyOffset(press.key, Key::up)], press);
  }
  if (press.key >= Key::f1 && press.key <= Key::f12) {
    return withModifiers(kFunctionKeys[keyOffset(press.key, Key::f1)], press);
  }
  if (press.key >= Key::keypad0 && press.key <= Key::keypadPeriod) {
    const int index = keyOffset(press.key, Key::keypad0);
    if (flags & kNumLockFlag) {
      // Alt with keypad digits composes a code; the host reports that as altCode.
      if (press.alt || press.ctrl) return {};
      return character(press.key == Key::keypadPeriod ? '.' : '0' + index);
    }
    const std::optional<Key> asCursor = kKeypadAsCursor[index];
    if (!asCursor) return {};
    return withModifiers(kCursorBlock[keyOffset(*asCursor, Key::up)], press);
  }
  return {};
}

}  // namespace vanto
