// Fuzz target for whole runs on the headless host: the input chooses the lock
// states at the start and an optional saved game, and its remaining bytes are
// read as key tokens (each byte picks one), parsed by the key-script parser
// and fed by the host's script key source. Each time the program asks for a
// key the run is checked: the graphics mode is in force, the keyboard-flags
// byte is the start's with the lock keys pressed and the program's own lock
// changes applied, and once the play screen is built exactly one cursor mark
// is on the grid, on the cursor square. At the end the flags are checked
// again, a saved game written by the run is well formed and matches the game,
// and no other file is left in the folder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/cursor_mark.h"
#include "flow/cursor.h"
#include "flow/program.h"
#include "flow/save_file.h"
#include "fuzz_support.h"
#include "hosts/files/classic_save_store.h"
#include "hosts/files/file_save_store.h"
#include "hosts/headless/key_script.h"
#include "hosts/headless/script_key_source.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/grid_layout.h"
#include "support/screen_reading.h"

namespace vanto::fuzz {
namespace {

// Play keys come up most often; Esc rarely, so that runs get long.
// clang-format off
constexpr std::string_view kTokens[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "A", "K", "Q", "Z", "C", "R", "Y", "N",
    "Up", "Down", "Left", "Right", "Up", "Down", "Left", "Right",
    "Up", "Down", "Left", "Right", "Up", "Down", "Left", "Right",
    "KP8", "KP2", "KP4", "KP6", "KP0", "KP5", "KP7", "KP9",
    "Space", "Space", "Space", "Space", "\\", "/", "idle", "idle",
    "Esc", "Enter", "Tab", "Backspace", "Home", "End", "PgUp", "PgDn",
    "Ins", "Del", "F1", "F5", "F10", "F12", "NumLock", "CapsLock",
    "Alt+72", "Alt+80", "Alt+130", "Alt+255", "Alt+a", "Alt+1", "1", "?",
    "@", "~", "Alt+27", "Alt+32",
};
// clang-format on

constexpr std::uint8_t kNumLockAtStart = 0x01;
constexpr std::uint8_t kCapsLockAtStart = 0x02;
constexpr std::uint8_t kWithSavedGame = 0x04;
constexpr int kMarkColour = 4;
constexpr int kMarkLength = 12;

// Wraps the host's key source and checks the run each time the program asks.
class CheckedKeys : public KeySource {
 public:
  CheckedKeys(const std::vector<ScriptKey>& keys, const Program& program, std::uint8_t flags)
      : keys_(keys), source_(keys), program_(program), expectedFlags_(flags) {}

  void deliverPending(Keyboard& keyboard) override {
    check(keyboard);
    source_.deliverPending(keyboard);
    noteLockKeys();
  }
  void deliverAtLeastOne(Keyboard& keyboard) override {
    check(keyboard);
    source_.deliverAtLeastOne(keyboard);
    noteLockKeys();
  }

  // The flags byte the run should leave, given whether it restored the locks.
  std::uint8_t expectedFlags(bool locksRestored) const {
    return static_cast<std::uint8_t>(expectedFlags_ ^ (playBuilt() && !locksRestored ? programLocks() : 0));
  }

 private:
  bool playBuilt() const { return !program_.letterGlyphs[1].empty(); }
  // The help and the clue list cover the grid until a key gives it back.
  bool gridShown() const { return program_.showing != Showing::help && program_.showing != Showing::clueList; }
  std::uint8_t programLocks() const {
    const RunState& state = program_.run;
    return static_cast<std::uint8_t>((state.numLockCleared ? kNumLockFlag : 0) |
                                     (state.capsLockSet ? kCapsLockFlag : 0));
  }

  void noteLockKeys() {
    for (; seen_ < source_.used(); ++seen_) {
      const ScriptKey& key = keys_[seen_];
      if (key.idle) continue;
      if (key.press.key == Key::numLock) expectedFlags_ ^= kNumLockFlag;
      if (key.press.key == Key::capsLock) expectedFlags_ ^= kCapsLockFlag;
    }
  }

  void check(const Keyboard& keyboard) const {
    const Surface& surface = program_.console.screen.surface;
    require(surface.displayMode() == DisplayMode::graphics, "a key was asked for outside the graphics mode");
    require(keyboard.readKeyboardFlags() == expectedFlags(false),
            "keyboard flags " + std::to_string(keyboard.readKeyboardFlags()) + ", expected " +
                std::to_string(expectedFlags(false)));
    if (playBuilt() && gridShown()) requireOneCursorMark(surface);
  }

  // A red pixel in a square's mark rows is its cursor mark; nothing else on
  // the grid is red.
  void requireOneCursorMark(const Surface& surface) const {
    const CellIndex cursor = program_.state.cursorCell;
    for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
      const int x = anchorX(program_.puzzle, cell);
      const int top = testing::gridRow(anchorY(program_.puzzle, cell));
      const int bottom = testing::gridRow(anchorY(program_.puzzle, cell) + 1);
      bool marked = false;
      for (int y = top; y <= bottom && !marked; ++y)
        for (int dx = 0; dx <= kMarkLength && !marked; ++dx) marked = surface.pixel(x + dx, y) == kMarkColour;
      if (marked && cell != cursor)
        finding("a cursor mark on square " + std::to_string(cell) + " while the cursor is on " +
                std::to_string(cursor));
      if (!marked && cell == cursor) finding("no cursor mark on the cursor square " + std::to_string(cursor));
    }
  }

  const std::vector<ScriptKey>& keys_;
  ScriptKeySource source_;
  const Program& program_;
  std::uint8_t expectedFlags_;
  std::size_t seen_ = 0;
};

struct Input {
  std::uint8_t options = 0;
  std::optional<std::string> savedGame;
  std::string script;
};

Input readInput(std::string_view bytes) {
  Input input;
  if (bytes.empty()) return input;
  input.options = static_cast<std::uint8_t>(bytes[0]);
  bytes.remove_prefix(1);
  if ((input.options & kWithSavedGame) && !bytes.empty()) {
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
    input.savedGame = std::string(bytes.substr(1, length));
    bytes.remove_prefix(1 + length);
  }
  for (const char byte : bytes) {
    input.script += kTokens[static_cast<unsigned char>(byte) % std::size(kTokens)];
    input.script += ' ';
  }
  return input;
}

}  // namespace
}  // namespace vanto::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vanto;
  using namespace vanto::fuzz;
  const Input input = readInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const KeyScript script = parseKeyScript(input.script);
  require(script.ok(), "a token of the table was refused: " + script.unknownToken);

  const std::filesystem::path path = scratchFolder() / std::string(kSaveFileName);
  std::filesystem::remove(path);
  if (input.savedGame) writeWholeFile(path, *input.savedGame);
  // The game's reading of any bytes, through the store the hosts give Puzzle
  // #14 (the tools' marks in a file beside it); keeping files aside is tested
  // in tests/hosts.
  ClassicSaveStore store(path.string(), DamagedSaves::leave);

  const auto flags = static_cast<std::uint8_t>(((input.options & kNumLockAtStart) ? kNumLockFlag : 0) |
                                               ((input.options & kCapsLockAtStart) ? kCapsLockFlag : 0));
  Console console;
  console.saves = &store;
  console.keyboard.writeKeyboardFlags(flags);
  Program program(console, builtInPuzzle(), puzzle14::kLook);
  CheckedKeys keys(script.keys, program, flags);
  console.keyboard.connect(&keys);
  bool ended = false;
  try {
    require(runProgram(program) == 0, "the program ended with a code other than 0");
    ended = true;
  } catch (const RunStopped&) {
  }

  require(console.screen.surface.displayMode() == (ended ? DisplayMode::text : DisplayMode::graphics),
          ended ? "the program ended outside the text mode" : "the text mode before the end");
  require(console.keyboard.readKeyboardFlags() == keys.expectedFlags(ended),
          "keyboard flags at the end " + std::to_string(console.keyboard.readKeyboardFlags()) + ", expected " +
              std::to_string(keys.expectedFlags(ended)));
  std::vector<std::string> files = folderEntries(scratchFolder());
  std::erase(files, "vanto14.tools");  // the tools' marks and time, beside the game
  if (std::filesystem::exists(path)) {
    require(files.size() == 1, "a file beside the saved game was left in its folder");
    const std::string bytes = readWholeFile(path);
    if (!input.savedGame || bytes != *input.savedGame) requireSavedFileOf(bytes, program.state);
  } else {
    require(files.empty(), "a file was left in the saved game's folder");
    require(!input.savedGame, "the saved game was removed");
  }
  return 0;
}
