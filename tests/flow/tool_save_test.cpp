// What the tools keep with a saved game: each kind saved and continued comes
// back as it was, on the screen too; Renew starts afresh; a game without
// tools or time writes its classic bytes alone; and a section that is
// damaged or belongs to other letters is never read.
#include "flow/tool_save.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/save_file.h"
#include "play_fixture.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

using testing::IdlePoll;
using testing::letterKey;
using testing::namedKey;
using testing::Pixels;
using testing::ScriptedKeys;

// Stands in for the save file, in memory. A test owns it and hands it to several runs in turn, so
// what one run saves the next can load; it must outlive every run that points at it.
class MemoryStore final : public SaveStore {
 public:
  std::string bytes;
  // Set by the first store and never cleared. Until then load reports kFileNotFound and leaves its
  // argument untouched.
  bool held = false;
  IoResult load(std::string& out) override {
    if (!held) return {kFileNotFound, "no saved game"};
    out = bytes;
    return {};
  }
  IoResult store(std::string_view in) override {
    bytes = std::string(in);
    held = true;
    return {};
  }
  std::string where() const override { return "memory"; }
};

// A tenth of a second passes at each request for a key.
class RequestClock final : public PlayClock {
 public:
  // Moved on from outside, by the hook in TimedRun; reading the clock doesn't advance it.
  std::int64_t tenths = 0;
  std::int64_t shownTenths() override { return tenths; }
};

// A scripted run that saves to the given store and counts play time by key requests instead of
// real time. The program and the hook keep pointers into this object, so it must not be copied or
// moved.
struct TimedRun : testing::ScriptedRun {
  explicit TimedRun(MemoryStore& store) {
    console.saves = &store;
    program.playClock = &clock;
    keys.onRequest = [this] { ++clock.tenths; };
  }
  RequestClock clock;
};

// The grid and the clue boxes under it, where the marks show.
Pixels gridPixels(const Surface& surface) {
  // Rows 59 to 479 and columns 0 to 339. The side panel, from column 352, stays out, so a notice
  // showing in one run and not in the other makes no difference.
  Pixels pixels;
  for (int y = 59; y < 480; ++y)
    for (int x = 0; x < 340; ++x) pixels.push_back(surface.pixel(x, y));
  return pixels;
}

using Presses = std::vector<ScriptedKeys::Press>;
// The left side is taken by value and extended, so the shared key lists of the cases stay as they
// are.
Presses operator+(Presses a, const Presses& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const ScriptedKeys::Press kSpace = namedKey(Key::space);
const ScriptedKeys::Press kRight = namedKey(Key::right);
ScriptedKeys::Press shifted(Key key) { return KeyPress{.key = key, .shift = true}; }

void expectSameStep(const EditStep& a, const EditStep& b) {
  EXPECT_EQ(a.cursor, b.cursor);
  // Stops this helper before it indexes past the shorter list; the calling test goes on.
  ASSERT_EQ(a.squares.size(), b.squares.size());
  for (std::size_t k = 0; k < a.squares.size(); ++k) {
    EXPECT_EQ(a.squares[k].cell, b.squares[k].cell);
    EXPECT_EQ(a.squares[k].before, b.squares[k].before);
    EXPECT_EQ(a.squares[k].after, b.squares[k].after);
    EXPECT_EQ(a.squares[k].markBefore, b.squares[k].markBefore);
    EXPECT_EQ(a.squares[k].markAfter, b.squares[k].markAfter);
  }
}

TEST(ToolSave, EachKindOfStateSavedAndContinuedComesBack) {
  struct Case {
    const char* what;
    Presses keys;  // after the title's key
    std::function<void(const Program&)> check;
  };
  const std::vector<Case> cases = {
      {"a wrong letter a check found",
       {letterKey('c'), namedKey(Key::f4)},
       [](const Program& p) { EXPECT_EQ(p.tools.marks[1], SquareMark::wrong); }},
      {"a revealed square",
       {kRight, shifted(Key::f2)},
       [](const Program& p) {
         EXPECT_EQ(p.tools.marks[2], SquareMark::revealed);
         EXPECT_EQ(p.state.cellEntries[2], CellEntry::of('A'));
       }},
      {"a pencilled guess, the pencil on",
       {namedKey(Key::f7), letterKey('q')},
       [](const Program& p) {
         EXPECT_EQ(p.tools.marks[1], SquareMark::pencil);
         EXPECT_TRUE(p.tools.pencil);
       }},
      {"the solver keys and the current word",
       {namedKey(Key::f6), letterKey('m'), letterKey('a')},
       [](const Program& p) {
         // The two letters moved the cursor by themselves, from square 1 to 2 to 3.
         EXPECT_TRUE(p.tools.solverKeys);
         EXPECT_EQ(p.state.cursorCell, 3);
       }},
      {"undo's last step",
       {letterKey('c'), kRight, letterKey('x')},
       [](const Program& p) { ASSERT_EQ(p.tools.undoSteps.size(), 1U); }},
      {"the time played",
       {letterKey('c'), IdlePoll{}, IdlePoll{}, IdlePoll{}, IdlePoll{}},
       [](const Program& p) { EXPECT_GE(p.tools.playTenths, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case: with a game already held, the first key after the title would answer
    // the Continue or Renew question instead of being typed.
    MemoryStore store;
    TimedRun before(store);
    // The same keys run twice. This run never leaves play, so its screen can be compared at the
    // end; the next one adds Esc and Y to save, which takes it off the grid.
    before.run(Presses{kSpace} + c.keys);  // stops in play
    TimedRun saving(store);
    saving.run(Presses{kSpace} + c.keys + Presses{namedKey(Key::escape), letterKey('y')});
    ASSERT_TRUE(store.held);
    EXPECT_FALSE(splitSavedGame(store.bytes).section.empty());

    TimedRun again(store);
    // The C here answers the question about the saved game with Continue; it is not a letter for
    // the grid.
    again.run({kSpace, letterKey('c')});
    const ToolState& was = saving.program.tools;
    const ToolState& is = again.program.tools;
    EXPECT_EQ(is.marks, was.marks);
    EXPECT_EQ(is.solverKeys, was.solverKeys);
    EXPECT_EQ(is.pencil, was.pencil);
    EXPECT_EQ(is.used, was.used);
    // Not an exact match, since key requests after continuing may add to the saved time. This
    // run's own clock started at 0, so the saved time must have been carried over.
    EXPECT_GE(is.playTenths, was.playTenths);
    // Only whether there is a step is compared, not how many: of the two letters typed in the undo
    // case, just the last comes back. The assertion also guards the back() calls below.
    ASSERT_EQ(is.undoSteps.empty(), was.undoSteps.empty());
    if (!was.undoSteps.empty()) expectSameStep(is.undoSteps.back(), was.undoSteps.back());
    c.check(again.program);
    // The grid shows its marks and letters as before the save.
    EXPECT_EQ(testing::firstDifference(gridPixels(before.console.surface()), gridPixels(again.console.surface())), "");
  }
}

TEST(ToolSave, UndoAfterContinueTakesTheSavedStepBack) {
  MemoryStore store;
  TimedRun saving(store);
  saving.run({kSpace, letterKey('c'), kRight, letterKey('x'), namedKey(Key::escape), letterKey('y')});
  TimedRun again(store);
  again.run({kSpace, letterKey('c'), namedKey(Key::f8)});
  // F8 undoes the X in square 2 only; the C in square 1 was an earlier step and stays.
  EXPECT_TRUE(again.program.state.cellEntries[2].empty());
  EXPECT_EQ(again.program.state.cellEntries[1], CellEntry::of('C'));
  EXPECT_EQ(again.program.state.cursorCell, 2);
}

TEST(ToolSave, RenewStartsTheToolsAfresh) {
  MemoryStore store;
  TimedRun saving(store);
  saving.run({kSpace, letterKey('c'), namedKey(Key::f4), namedKey(Key::f6), namedKey(Key::escape), letterKey('y')});
  TimedRun renewed(store);
  renewed.run({kSpace, letterKey('r')});
  // 126 entries for 125 white squares: marks are indexed by cell number, which starts at 1.
  EXPECT_EQ(renewed.program.tools.marks, std::vector<SquareMark>(126, SquareMark::none));
  EXPECT_FALSE(renewed.program.tools.solverKeys);
  EXPECT_FALSE(renewed.program.tools.used);
  EXPECT_TRUE(renewed.program.tools.undoSteps.empty());
}

TEST(ToolSave, AGameWithoutToolsOrTimeWritesItsClassicBytesAlone) {
  MemoryStore store;
  // A plain ScriptedRun, without TimedRun's clock, so that no play time gets into the save.
  testing::ScriptedRun plain;
  plain.console.saves = &store;
  plain.run({kSpace, letterKey('m'), kRight, letterKey('a'), namedKey(Key::escape), letterKey('y')});
  EXPECT_EQ(store.bytes, formatSaveFile(plain.program.state));

  // With a tool, the classic bytes stay the same and the section follows.
  MemoryStore tooled;
  testing::ScriptedRun checked;
  checked.console.saves = &tooled;
  // M and A are both right, so the check marks neither of them; using the tool is the only
  // difference from the run above.
  checked.run(
      {kSpace, letterKey('m'), kRight, letterKey('a'), namedKey(Key::f4), namedKey(Key::escape), letterKey('y')});
  EXPECT_EQ(splitSavedGame(tooled.bytes).classic, store.bytes);
}

// Every flipped bit and every cut of a section is refused, never read as
// other marks; a section of other letters is refused too.
TEST(ToolSave, ADamagedOrForeignSectionIsNeverRead) {
  ToolState tools(125);
  tools.used = true;
  tools.solverKeys = true;
  tools.playTenths = 7342;
  tools.marks[1] = SquareMark::wrong;
  tools.marks[9] = SquareMark::revealed;
  tools.undoSteps.push_back({{{9, {}, CellEntry::of('S'), SquareMark::none, SquareMark::revealed}}, 9});
  // Built by hand in the classic layout: one byte for each of the 125 squares (1 + 124), then a
  // line with the number 9.
  const std::string classic = std::string("C") + std::string(124, kEmptySquareByte) + "\r\n 9 \r\n";
  const std::string lines = toolLines(tools);
  const std::string section = toolSection(classic, lines);
  std::string read;
  // An empty result means success; anything else is the reason for refusal. The lines themselves
  // come back through the last argument.
  ASSERT_EQ(sectionLines(section, classic, read), "");
  ASSERT_EQ(read, lines);
  ToolState back(125);
  ASSERT_EQ(readToolLines(read, 125, back), "");
  EXPECT_EQ(back.marks, tools.marks);
  EXPECT_EQ(back.playTenths, 7342);
  EXPECT_TRUE(back.solverKeys && back.used && !back.pencil);
  EXPECT_EQ(savedPlayTenths(classic + section, 125), 7342);

  // Counts the damaged sections that were accepted, so a failure gives one total instead of a
  // message for each bit.
  int readAnyway = 0;
  for (std::size_t at = 0; at < section.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = section;
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      readAnyway += sectionLines(damaged, classic, read).empty();
    }
    // Cuts run from nothing at all to one byte short of the whole, so the intact section is never
    // counted.
    readAnyway += sectionLines(section.substr(0, at), classic, read).empty();
  }
  EXPECT_EQ(readAnyway, 0);
  std::string other = classic;
  // One letter in square 2 is enough to make it another game, though the length and the last line
  // are the same.
  other[1] = 'A';
  EXPECT_EQ(sectionLines(section, other, read), "it belongs to another saved game");
  EXPECT_EQ(savedPlayTenths(other + section, 125), 0);
  // Three marks where the grid has 125 squares. These lines go straight to readToolLines, past the
  // checks of sectionLines, so it has to refuse them itself.
  EXPECT_NE(readToolLines("time: 5\nkeys: used\nmarks: ...\nundo: -\n", 125, back), "");  // marks for another grid
}

}  // namespace
}  // namespace vanto
