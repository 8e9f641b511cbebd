// Whole runs through runProgram on a key script: Esc on the title, a fresh
// game's start, and two key orders that reach the same state and must show
// the same screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "play_fixture.h"
#include "puzzle/builtin_puzzle.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

using testing::characterKey;
using testing::letterKey;
using testing::namedKey;
using testing::Pixels;
using testing::pixelsOf;
using testing::ScriptedRun;
using testing::shownText;

// Each run gets an empty working directory, so that no saved game is found
// and none is left behind.
class Run : public ::testing::Test {
 protected:
  testing::ScratchFolder folder{"vanto14-play"};

  struct Outcome {
    Pixels pixels;
    GameState state{puzzle14::kWhiteSquares};
    RunState flags;
    bool stopped = false;
  };
  // Runs the program over the script; the run is stopped when the script ends.
  static Outcome runOver(std::initializer_list<KeyPress> script, std::uint8_t flags = 0) {
    ScriptedRun run;
    run.run(script, flags);
    return {pixelsOf(run.console.surface()), run.program.state, run.program.run, run.stopped};
  }
};

TEST_F(Run, EscOnTheTitleSkipsEverythingButTheEnd) {
  ScriptedRun run;
  run.run({namedKey(Key::escape)}, kNumLockFlag);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.program.clueBook.acrossClues[1].empty());  // no set-up, no main screen
  EXPECT_FALSE(run.program.run.cluesFollowCursor);
  EXPECT_EQ(run.console.keyboard.readKeyboardFlags(), kNumLockFlag);
  EXPECT_FALSE(run.console.errors.trapInstalled());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The host keeps the console after the run, and may raise errors on it (a
// screenshot that cannot be written): the trap must not reach the run's state
// any more, whether the program ended or its keys ran out.
TEST_F(Run, TheErrorTrapLastsFromTheSavedGameToTheEndOfTheRunAndNoLonger) {
  struct Case {
    const char* name;
    std::vector<KeyPress> script;
    bool stops;
  };
  for (const Case& c :
       {Case{"ended", {characterKey(' '), letterKey('x'), namedKey(Key::escape), letterKey('n')}, false},
        Case{"stopped in play", {characterKey(' '), letterKey('x')}, true}}) {
    SCOPED_TRACE(c.name);
    ScriptedRun run;
    std::vector<bool> trapped;  // at each request for a key
    run.keys.onRequest = [&run, &trapped] { trapped.push_back(run.console.errors.trapInstalled()); };
    run.run(c.script);
    EXPECT_EQ(run.stopped, c.stops);
    ASSERT_GE(trapped.size(), 2u);
    EXPECT_FALSE(trapped.front()) << "in force on the title";
    for (std::size_t i = 1; i < trapped.size(); ++i) EXPECT_TRUE(trapped[i]) << "request " << i;
    EXPECT_EQ(run.program.run.lastError, 53);  // no saved game
    EXPECT_FALSE(run.console.errors.trapInstalled());
    run.console.errors.raise(kIllegalFunctionCall);
    EXPECT_EQ(run.program.run.lastError, 53);
  }
}

TEST_F(Run, AFreshGameStartsOnSquareOneWithItsMarkAndClues) {
  const Outcome run = runOver({characterKey('x')});
  ASSERT_TRUE(run.stopped);
  EXPECT_EQ(run.state.cursorCell, 1);
  EXPECT_TRUE(run.flags.cluesFollowCursor);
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
