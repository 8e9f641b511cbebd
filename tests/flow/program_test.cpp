// Whole runs through runProgram on a key script: Esc on the title, a fresh
// game's start, and two key orders that reach the same state and must show
// the same screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "play_fixture.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

using testing::characterKey;
using testing::letterKey;
using testing::namedKey;
using testing::Pixels;
using testing::pixelsOf;
using testing::ScriptedKeys;
using testing::shownText;

// Each run gets an empty working directory, so that no saved game is found
// and none is left behind.
class Run : public ::testing::Test {
 protected:
  testing::ScratchFolder folder{"vanto14-play"};

  struct Outcome {
    Pixels pixels;
    GameState state;
    bool stopped = false;
  };
  // Runs the program over the script; the run is stopped when the script ends.
  static Outcome runOver(std::initializer_list<KeyPress> script, std::uint8_t flags = 0) {
    Console console;
    ScriptedKeys keys;
    keys.add(script);
    console.keyboard.connect(&keys);
    console.keyboard.writeKeyboardFlags(flags);
    Program program(console);
    Outcome outcome;
    try {
      runProgram(program);
    } catch (const RunStopped&) {
      outcome.stopped = true;
    }
    outcome.pixels = pixelsOf(console.surface());
    outcome.state = program.state;
    return outcome;
  }
};

TEST_F(Run, EscOnTheTitleSkipsEverythingButTheEnd) {
  Console console;
  ScriptedKeys keys;
  keys.add(namedKey(Key::escape));
  console.keyboard.connect(&keys);
  console.keyboard.writeKeyboardFlags(kNumLockFlag);
  Program program(console);
  EXPECT_EQ(runProgram(program), 0);
  EXPECT_TRUE(program.clueBook.acrossClues[1].empty());  // no set-up, no main screen
  EXPECT_EQ(program.state.cluesFollowCursor, 0);
  EXPECT_EQ(console.keyboard.readKeyboardFlags(), kNumLockFlag);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(Run, AFreshGameStartsOnSquareOneWithItsMarkAndClues) {
  const Outcome run = runOver({characterKey('x')});
  ASSERT_TRUE(run.stopped);
  EXPECT_EQ(run.state.cursorCell, 1);
  EXPECT_EQ(run.state.cluesFollowCursor, 1);
  EXPECT_EQ(run.state.acrossIndex, 1);
  EXPECT_EQ(run.state.downIndex, 1);
  const int markRow = testing::gridRow(35);
  for (int x = 69; x <= 81; ++x) {
    EXPECT_EQ(run.pixels[markRow * kScreenWidth + x], 4) << x;
    EXPECT_EQ(run.pixels[(markRow + 1) * kScreenWidth + x], 4) << x;
  }
}

// clang-format off
TEST_F(Run, TwoKeyOrdersReachingOneStateShowOneScreen) {
  // C A T along 1 Across, then down a square and a look at the solution.
  const Outcome direct = runOver({characterKey(' '), letterKey('c'), namedKey(Key::right), letterKey('a'),
                                  namedKey(Key::right), letterKey('t'), namedKey(Key::down), characterKey('\\'),
                                  letterKey('k')});
  // The same letters from the other end, with slips overtyped and erased.
  const Outcome roundabout = runOver({characterKey('y'), namedKey(Key::left), namedKey(Key::right),
                                      namedKey(Key::right), namedKey(Key::right), letterKey('x'), letterKey('T'),
                                      namedKey(Key::left), letterKey('a'), namedKey(Key::down), letterKey('q'),
                                      namedKey(Key::space), namedKey(Key::up), namedKey(Key::left),
                                      letterKey('g'), letterKey('c'), namedKey(Key::right), namedKey(Key::right),
                                      namedKey(Key::down), characterKey('/'), namedKey(Key::right)});
  ASSERT_TRUE(direct.stopped);
  ASSERT_TRUE(roundabout.stopped);
  EXPECT_EQ(direct.state.cellEntries[1], CellEntry::of('C'));
  EXPECT_EQ(direct.state.cellEntries[2], CellEntry::of('A'));
  EXPECT_EQ(direct.state.cellEntries[3], CellEntry::of('T'));
  EXPECT_EQ(direct.state.cellEntries, roundabout.state.cellEntries);
  EXPECT_EQ(direct.state.cursorCell, 12);
  EXPECT_EQ(roundabout.state.cursorCell, 12);
  EXPECT_EQ(testing::firstDifference(direct.pixels, roundabout.pixels), "");
}
// clang-format on

}  // namespace
}  // namespace vanto
