/*
 * Holds the table that ties keys to tools, and looks keys up in it. A row gives the code a key
 * arrives as, the same key as a KeyPress, its name, its tool, when it works and its words. The
 * help text reads the rows through toolKeys, while toolForKey finds the row for a pressed key.
 * Undo and redo have two rows each, so a tool can answer to more than one key.
 */
#include "flow/tool_keys.h"

#include <array>

namespace vanto {
namespace {

constexpr KeyPress on(Key key, bool shift = false) { return {.key = key, .shift = shift}; }
constexpr KeyPress ctrl(char letter) { return {.key = Key::letter, .character = letter, .ctrl = true}; }

// The two helpers keep the kinds of code apart, because one number can be either: 83 is Del as a
// scan code but the letter S as a typed byte.
constexpr KeyCode scan(int code) { return KeyCode::scanCode(static_cast<std::uint8_t>(code)); }
constexpr KeyCode typed(int byte) { return KeyCode::character(static_cast<std::uint8_t>(byte)); }

// Rows with kSolving end their help words in a star, which describeHelp turns into "with the
// solver keys on". Keep the two in step when adding a row.
constexpr ToolWhen kAlways = ToolWhen::always;
constexpr ToolWhen kSolving = ToolWhen::solverKeysOn;

// The scan codes are the PC's: F1..F8 59..66, Shift+F1..F8 84..91, Del 83,
// Shift+Tab 15; Ctrl+Z and Ctrl+Y type 26 and 25, Backspace 8, Tab 9,
// Enter 13.
// clang-format off
constexpr std::array<ToolKey, 19> kToolKeys = {{
  {scan(59), on(Key::f1),              "F1",        Tool::help,          kAlways,  "Help",             "This list of keys"},
  {scan(60), on(Key::f2),              "F2",        Tool::checkSquare,   kAlways,  "Check square",     "Check the square"},
  {scan(61), on(Key::f3),              "F3",        Tool::checkWord,     kAlways,  "Check word",       "Check the word"},
  {scan(62), on(Key::f4),              "F4",        Tool::checkGrid,     kAlways,  "Check grid",       "Check the grid"},
  {scan(85), on(Key::f2, true),        "Shift+F2",  Tool::revealSquare,  kAlways,  "Reveal square",    "Reveal the square"},
  {scan(86), on(Key::f3, true),        "Shift+F3",  Tool::revealWord,    kAlways,  "Reveal word",      "Reveal the word"},
  {scan(87), on(Key::f4, true),        "Shift+F4",  Tool::revealGrid,    kAlways,  "Reveal grid",      "Reveal the grid"},
  {scan(63), on(Key::f5),              "F5",        Tool::clueList,      kAlways,  "Clue list",        "All the clues"},
  {scan(64), on(Key::f6),              "F6",        Tool::solverKeys,    kAlways,  "Solver keys",      "Solver keys on/off"},
  {scan(65), on(Key::f7),              "F7",        Tool::pencil,        kAlways,  "Pencil",           "Pencil on/off"},
  {scan(66), on(Key::f8),              "F8",        Tool::undo,          kAlways,  "Undo",             "Undo"},
  {scan(91), on(Key::f8, true),        "Shift+F8",  Tool::redo,          kAlways,  "Redo",             "Redo"},
  {typed(26), ctrl('z'),               "Ctrl+Z",    Tool::undo,          kSolving, "Undo",             "Undo *"},
  {typed(25), ctrl('y'),               "Ctrl+Y",    Tool::redo,          kSolving, "Redo",             "Redo *"},
  {typed(9),  on(Key::tab),            "Tab",       Tool::nextWord,      kSolving, "Next word",        "Next word *"},
  {scan(15),  on(Key::tab, true),      "Shift+Tab", Tool::previousWord,  kSolving, "Previous word",    "Previous word *"},
  {typed(13), on(Key::enter),          "Enter",     Tool::turnDirection, kSolving, "Turn",             "Across/down *"},
  {typed(8),  on(Key::backspace),      "Backspace", Tool::eraseBack,     kSolving, "Erase back",       "Erase or step back *"},
  {scan(83),  on(Key::del),            "Del",       Tool::eraseInPlace,  kSolving, "Erase",            "Erase the square *"},
}};
// clang-format on

}  // namespace

// The table lives as long as the program, so this span and the pointers from toolForKey stay
// valid.
std::span<const ToolKey> toolKeys() { return kToolKeys; }

const ToolKey* toolForKey(KeyCode key, bool solverKeysOn) {
  for (const ToolKey& row : kToolKeys) {
    // With the solver keys off, Backspace (8) matches its row but is turned down, and the result
    // is null. F8 (66) gives the undo row either way.
    if (row.code == key && (row.when == ToolWhen::always || solverKeysOn)) return &row;
  }
  return nullptr;
}

}  // namespace vanto
