// The browser's key events as the core's physical key presses, then through
// the one translator: each row a KeyboardEvent's code, key and modifiers, and
// what the game receives (or that the browser keeps the key).
#include "hosts/web/dom_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vanto {
namespace {

constexpr int kBrowser = -1;  // left to the browser
constexpr int kNothing = -2;  // taken, but gives the game no key

struct Row {
  const char* code;
  const char* key;
  bool shift, ctrl, alt, altGraph;
  std::string expected;  // the KeyCode under Num Lock off, Caps Lock off
  int special = 0;       // kBrowser, kNothing, or 0
};

const std::string kUp{'\0', 72}, kLeft{'\0', 75}, kHome{'\0', 71}, kF1{'\0', 59};

// clang-format off
const std::array<Row, 21> kRows = {{
    {"KeyA",         "a",         false, false, false, false, "a"},
    {"KeyA",         "A",         true,  false, false, false, "A"},
    {"KeyQ",         "a",         false, false, false, false, "a"},   // a French layout's A
    {"KeyQ",         "й",         false, false, false, false, "q"},   // no Latin letters: the place
    {"Backslash",    "\\",        false, false, false, false, "\\"},
    {"Slash",        "/",         false, false, false, false, "/"},
    {"Digit2",       "é",         false, false, false, false, "\x82"}, // code page 437
    {"Minus",        "ß",         false, false, false, true,  "\xe1"}, // AltGr types it
    {"Space",        " ",         false, false, false, false, " "},
    {"ArrowUp",      "ArrowUp",   false, false, false, false, kUp},
    {"Numpad4",      "4",         false, false, false, false, kLeft},  // the game's Num Lock is off
    {"Numpad7",      "Home",      false, false, false, false, kHome},
    {"NumpadDivide", "/",         false, false, false, false, "/"},
    {"Tab",          "Tab",       false, false, false, false, "", kBrowser},  // the focus moves on
    {"Tab",          "Tab",       true,  false, false, false, "", kBrowser},  // and back
    {"F1",           "F1",        false, false, false, false, kF1},
    {"KeyB",         "b",         false, false, true,  false, {'\0', 48}},  // Alt+B
    {"F5",           "F5",        false, false, false, false, "", kBrowser},
    {"F12",          "F12",       false, false, false, false, "", kBrowser},
    {"KeyR",         "r",         false, true,  false, false, "", kBrowser},  // Ctrl+R
    {"ShiftLeft",    "Shift",     true,  false, false, false, "", kNothing},
}};
// clang-format on

TEST(DomKeys, EventsBecomeTheKeysAPcGives) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.code) + " " + row.key);
    DomKeyEvent event{row.code, row.key, row.shift, row.ctrl, row.alt, false, row.altGraph};
    const DomKeyAction action = mapDomKeyDown(event);
    if (row.special == kBrowser) {
      EXPECT_EQ(action.kind, DomKeyAction::Kind::browser);
      continue;
    }
    if (row.special == kNothing) {
      EXPECT_EQ(action.kind, DomKeyAction::Kind::ignored);
      continue;
    }
    ASSERT_EQ(action.kind, DomKeyAction::Kind::press);
    std::uint8_t flags = 0;
    EXPECT_EQ(translateKey(action.press, flags).bytes(), row.expected);
  }
}

TEST(DomKeys, MetaShortcutsStayWithTheBrowserAndAltDigitsComposeACode) {
  EXPECT_EQ(mapDomKeyDown({"KeyC", "c", false, false, false, true, false}).kind, DomKeyAction::Kind::browser);
  const DomKeyAction digit = mapDomKeyDown({"Numpad9", "9", false, false, true, false, false});
  EXPECT_EQ(digit.kind, DomKeyAction::Kind::altDigit);
  EXPECT_EQ(digit.digit, 9);
  EXPECT_TRUE(isDomAltKey("AltLeft"));
  EXPECT_FALSE(isDomAltKey("ControlLeft"));
}

}  // namespace
}  // namespace vanto
