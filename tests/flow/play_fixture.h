// Driving play in tests: a key source that hands over a script one press at a
// time and ends the run when it runs out, a whole run over such a script, and
// a fixture holding a program on the finished play screen, ready for the key
// loop. The host tests use it too.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "art/cursor_mark.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "flow/program.h"
#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"
#include "support/built_in_grid.h"
#include "support/screen_reading.h"

namespace vanto::testing {

inline KeyPress letterKey(char letter) { return {Key::letter, letter}; }
inline KeyPress characterKey(char character) { return {Key::character, character}; }
inline KeyPress namedKey(Key key) { return {key}; }
// The presses that type these letters, one after the other.
inline std::vector<KeyPress> typed(std::string_view letters) {
  std::vector<KeyPress> keys;
  for (const char c : letters) keys.push_back(letterKey(c));
  return keys;
}
// One run of presses after another.
inline std::vector<KeyPress> operator+(std::vector<KeyPress> a, const std::vector<KeyPress>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline KeyPress altCodeKey(int code) {
  KeyPress press{Key::altCode};
  press.code = code;
  return press;
}

// A poll that finds no key, as a live host's key loop finds between a
// player's keys; a wait passes over it.
struct IdlePoll {};

// One press per request, like a person typing or pointing; a script used up
// stops the run.
class ScriptedKeys : public KeySource {
 public:
  using Press = std::variant<KeyPress, PointerPress, IdlePoll>;
  void add(const Press& press) { script_.push_back(press); }
  void add(std::initializer_list<KeyPress> presses) { script_.insert(script_.end(), presses.begin(), presses.end()); }
  std::size_t left() const { return script_.size(); }
  std::function<void()> onRequest;  // called each time the program asks for a key

  void deliverPending(Keyboard& keyboard) override {
    if (onRequest) onRequest();
    deliverNext(keyboard);
  }
  void deliverAtLeastOne(Keyboard& keyboard) override {
    if (onRequest) onRequest();
    while (!deliverNext(keyboard)) {
    }
  }

 private:
  // Hands over the next press; false for an idle poll.
  bool deliverNext(Keyboard& keyboard) {
    if (script_.empty()) throw RunStopped{};
    const Press press = script_.front();
    script_.pop_front();
    if (const auto* key = std::get_if<KeyPress>(&press)) {
      keyboard.press(*key);
    } else if (const auto* where = std::get_if<PointerPress>(&press)) {
      keyboard.pressPointer(*where);
    }
    return !std::holds_alternative<IdlePoll>(press);
  }

  std::deque<Press> script_;
};

// Does what body does until a key source stops the run; true when one did.
template <typename Body>
bool stopsTheRun(Body&& body) {
  try {
    body();
  } catch (const RunStopped&) {
    return true;
  }
  return false;
}

// The whole program over a script of presses, from the title on. The run
// stops where the script is used up, as a headless run does.
struct ScriptedRun {
  ScriptedRun() = default;
  explicit ScriptedRun(const Puzzle& puzzle) : program(console, puzzle, kLaidOutLook) {}
  Console console;
  ScriptedKeys keys;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  bool stopped = false;
  int exitCode = -1;  // -1: stopped before the program ended

  void run(std::initializer_list<ScriptedKeys::Press> presses, std::uint8_t keyboardFlags = 0) {
    run(std::vector<ScriptedKeys::Press>(presses), keyboardFlags);
  }
  void run(const std::vector<KeyPress>& presses, std::uint8_t keyboardFlags = 0) {
    run(std::vector<ScriptedKeys::Press>(presses.begin(), presses.end()), keyboardFlags);
  }
  void run(const std::vector<ScriptedKeys::Press>& presses, std::uint8_t keyboardFlags = 0) {
    for (const ScriptedKeys::Press& press : presses) keys.add(press);
    console.keyboard.connect(&keys);
    console.keyboard.writeKeyboardFlags(keyboardFlags);
    stopped = stopsTheRun([this] { exitCode = runProgram(program); });
  }
};

using Pixels = std::vector<std::uint8_t>;
inline Pixels pixelsOf(const Surface& surface) {
  return {surface.frame().pixels().begin(), surface.frame().pixels().end()};
}

// Where two screens first differ and by how many pixels; "" when they agree.
inline std::string firstDifference(const Pixels& a, const Pixels& b) {
  int count = 0;
  std::string first;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (count++ == 0)
      first = "(" + std::to_string(i % kScreenWidth) + "," + std::to_string(i / kScreenWidth) + ") " +
              std::to_string(a[i]) + " vs " + std::to_string(b[i]);
  }
  return count ? first + ", " + std::to_string(count) + " pixels differ" : "";
}

// Pixel bounds of a square's interior, inside its lines or the frame.
struct SquareBounds {
  int left, right, top, bottom;
};
inline SquareBounds squareBounds(int row, int column) {
  return {(column == 0 ? 12 : 11 + 24 * column) + 1, 35 + 24 * column - 1, gridRow(row == 0 ? 16 : 15 + 24 * row) + 1,
          gridRow(39 + 24 * row) - 1};
}
inline SquareBounds squareBounds(CellIndex cell) { return squareBounds(rowOf(cell), columnOf(cell)); }

// The program on the play screen as a fresh game starts it: built, cursor on
// square 1 with its mark and clue lines.
class PlayScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    console.keyboard.connect(&keys);
    console.screen.setDisplayMode(DisplayMode::graphics);
    fillClueBook(program.clueBook);
    fillLetterGlyphs(program.letterGlyphs);
    buildMainScreen(program);
    built = pixelsOf(surface());
    program.state.cursorCell = 1;
    program.run.cluesFollowCursor = true;
    placeCursor(program);
    drawCursorMark(program.state, program.puzzle, surface());
  }

  Surface& surface() { return console.surface(); }
  GameState& state() { return program.state; }

  // Runs the key loop over the presses, then Esc.
  void play(std::initializer_list<KeyPress> presses) {
    keys.add(presses);
    keys.add(namedKey(Key::escape));
    runKeyLoop(program);
  }

  // Puts the cursor on a square as a move would, without the keys.
  void goTo(CellIndex cell) {
    eraseCursorMark(program.state, program.puzzle, surface());
    program.state.cursorCell = cell;
    placeCursor(program);
    drawCursorMark(program.state, program.puzzle, surface());
  }

  Console console;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  ScriptedKeys keys;
  Pixels built;  // the play screen before the mark was drawn
};

}  // namespace vanto::testing
