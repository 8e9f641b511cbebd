#include "hosts/web/dom_keys.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/code_page_437.h"

namespace vanto {

namespace {

// Keys that are the same physical key on every layout, by KeyboardEvent.code.
// clang-format off
constexpr std::array<std::pair<std::string_view, Key>, 44> kNamedKeys = {{
    {"Escape",        Key::escape},    {"Enter",         Key::enter},
    {"NumpadEnter",   Key::enter},     {"Backspace",     Key::backspace},
    {"Space",         Key::space},
    {"ArrowUp",       Key::up},        {"ArrowDown",     Key::down},
    {"ArrowLeft",     Key::left},      {"ArrowRight",    Key::right},
    {"Home",          Key::home},      {"End",           Key::end},
    {"PageUp",        Key::pageUp},    {"PageDown",      Key::pageDown},
    {"Insert",        Key::insert},    {"Delete",        Key::del},
    {"F1",            Key::f1},        {"F2",            Key::f2},
    {"F3",            Key::f3},        {"F4",            Key::f4},
    {"F5",            Key::f5},        {"F6",            Key::f6},
    {"F7",            Key::f7},        {"F8",            Key::f8},
    {"F9",            Key::f9},        {"F10",           Key::f10},
    {"F11",           Key::f11},       {"F12",           Key::f12},
    {"Numpad0",       Key::keypad0},   {"Numpad1",       Key::keypad1},
    {"Numpad2",       Key::keypad2},   {"Numpad3",       Key::keypad3},
    {"Numpad4",       Key::keypad4},   {"Numpad5",       Key::keypad5},
    {"Numpad6",       Key::keypad6},   {"Numpad7",       Key::keypad7},
    {"Numpad8",       Key::keypad8},   {"Numpad9",       Key::keypad9},
    {"NumpadDecimal", Key::keypadPeriod},
    {"NumLock",       Key::numLock},   {"CapsLock",      Key::capsLock},
    // The keypad's operators type their character whatever Num Lock says.
    {"NumpadDivide",  Key::character}, {"NumpadMultiply", Key::character},
    {"NumpadSubtract", Key::character}, {"NumpadAdd",     Key::character},
}};
// clang-format on

// The keys a browser user expects to keep: moving the focus between the
// screen and the page's controls, reload, fullscreen, developer tools. The
// game does nothing with Tab.
constexpr std::array<std::string_view, 4> kBrowserKeys = {"Tab", "F5", "F11", "F12"};

// Compared with event.key, not event.code, so the left and right keys share one entry.
constexpr std::array<std::string_view, 6> kModifierKeys = {"Shift", "Control", "Alt", "AltGraph", "Meta", "OS"};

std::optional<Key> namedKey(std::string_view code) {
  for (const auto& [name, key] : kNamedKeys) {
    if (name == code) return key;
  }
  return std::nullopt;
}

// Expects one of the four operator codes that kNamedKeys maps to Key::character; any other code
// also comes out as '+', so a new row of that kind needs its own case here.
char keypadOperator(std::string_view code) {
  if (code == "NumpadDivide") return '/';
  if (code == "NumpadMultiply") return '*';
  if (code == "NumpadSubtract") return '-';
  return '+';
}

std::optional<int> keypadDigit(std::string_view code) {
  constexpr std::string_view kPrefix = "Numpad";
  // The exact length keeps out "NumpadAdd" and guarantees that back() has a character to read:
  // "Numpad8" has seven and gives 8.
  if (code.size() != kPrefix.size() + 1 || code.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const char digit = code.back();
  if (digit < '0' || digit > '9') return std::nullopt;
  return digit - '0';
}

// The letter printed at a key's place on a US keyboard ("KeyQ": q).
std::optional<char> letterAtPlace(std::string_view code) {
  if (code.size() != 4 || code.substr(0, 3) != "Key") return std::nullopt;
  const char letter = code.back();
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  // 'Q' lies 16 after 'A', which gives 'q'; letter presses carry the lower case on both paths that
  // make them.
  return static_cast<char>(letter - 'A' + 'a');
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
  for (const std::string_view entry : names) {
    if (entry == name) return true;
  }
  return false;
}

DomKeyAction pressOf(Key key, char character, const DomKeyEvent& event) {
  DomKeyAction action;
  action.kind = DomKeyAction::Kind::press;
  action.press.key = key;
  action.press.character = character;
  action.press.shift = event.shift;
  // AltGr can arrive with Ctrl and Alt set as well; both are dropped so that the character it
  // types isn't delivered as a Ctrl+Alt combination.
  action.press.ctrl = event.ctrl && !event.altGraph;
  action.press.alt = event.alt && !event.altGraph;
  return action;
}

}  // namespace

DomKeyAction mapDomKeyDown(const DomKeyEvent& event) {
  // Ctrl+Z and Ctrl+Y are the game's undo and redo (with its solver keys on);
  // the page has no text of its own to undo.
  const bool plainCtrl = event.ctrl && !event.altGraph && !event.alt && !event.meta;
  if (plainCtrl && (event.code == "KeyZ" || event.code == "KeyY"))
    return pressOf(Key::letter, event.code == "KeyZ" ? 'z' : 'y', event);
  const bool shortcut = (event.ctrl && !event.altGraph) || event.meta;
  if (shortcut || listed(kBrowserKeys, event.code)) return {};
  DomKeyAction action;
  if (listed(kModifierKeys, event.key)) {
    action.kind = DomKeyAction::Kind::ignored;
    return action;
  }

  const bool alt = event.alt && !event.altGraph;
  if (const std::optional<int> digit = keypadDigit(event.code); digit && alt) {
    action.kind = DomKeyAction::Kind::altDigit;
    action.digit = *digit;
    return action;
  }
  if (const std::optional<Key> named = namedKey(event.code)) {
    return pressOf(*named, *named == Key::character ? keypadOperator(event.code) : '\0', event);
  }

  const std::vector<char32_t> typed = decodeUtf8(event.key);
  if (typed.size() != 1) return {};  // "Dead", "Unidentified", media keys and the like
  const char32_t c = typed.front();
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
    return pressOf(Key::letter, static_cast<char>(c | 0x20), event);
  }
  if (const std::optional<std::uint8_t> byte = codePage437Of(c)) {
    return pressOf(Key::character, static_cast<char>(*byte), event);
  }
  // A layout without Latin letters: the letter at that place on a US keyboard.
  if (const std::optional<char> letter = letterAtPlace(event.code)) return pressOf(Key::letter, *letter, event);
  return {};
}

// Tests the place, so the right-hand key counts even where the layout makes it AltGraph.
bool isDomAltKey(const std::string& code) { return code == "AltLeft" || code == "AltRight"; }

}  // namespace vanto
