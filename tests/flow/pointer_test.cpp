// Pointing at squares: each press on a white square leaves the screen and the
// play state as the arrow keys that reach the square do; presses on black
// squares, the frame or outside the grid do nothing; a press is any key to
// the title and no key to the waits for a character.
#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "flow/pointer.h"
#include "play_fixture.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using testing::gridRow;
using testing::letterKey;
using testing::namedKey;
using testing::Pixels;
using testing::pixelsOf;
using testing::PlayScreen;
using testing::ScriptedRun;

// The shortest run of arrow keys from one square to another.
std::vector<KeyPress> arrowsBetween(CellIndex from, CellIndex to) {
  const std::array<std::pair<Key, CellIndex (*)(CellIndex)>, 4> moves = {{{Key::right, testing::cellRightOf},
                                                                          {Key::left, testing::cellLeftOf},
                                                                          {Key::down, testing::cellBelow},
                                                                          {Key::up, testing::cellAbove}}};
  std::map<CellIndex, std::vector<KeyPress>> reached{{from, {}}};
  std::queue<CellIndex> next;
  next.push(from);
  while (!reached.count(to)) {
    const CellIndex cell = next.front();
    next.pop();
    for (const auto& [key, step] : moves) {
      if (reached.count(step(cell))) continue;
      reached[step(cell)] = reached[cell];
      reached[step(cell)].push_back(namedKey(key));
      next.push(step(cell));
    }
  }
  return reached[to];
}

// Frame pixels of a square: its centre and the corners inside its lines.
std::vector<PointerPress> pixelsOfSquare(CellIndex cell) {
  const auto b = testing::squareBounds(cell);
  return {{(b.left + b.right) / 2, (b.top + b.bottom) / 2}, {b.left, b.top}, {b.right, b.bottom}};
}

class Pointing : public PlayScreen {
 protected:
  void point(PointerPress where) {
    keys.add(where);
    keys.add(namedKey(Key::escape));
    runKeyLoop(program);
  }
};

struct Target {
  CellIndex cell;
  const char* why;
};

// clang-format off
constexpr Target kTargets[] = {
    {2,   "the next square"},
    {8,   "the last of row 1, by the frame"},
    {45,  "between two black squares, across and down words"},
    {54,  "no across word"},
    {61,  "black squares above and below"},
    {67,  "the first of row 8, whose anchor row breaks the series"},
    {118, "the bottom row"},
    {125, "the last square, in the frame's corner"},
};
// clang-format on

TEST_F(Pointing, APressLeavesTheScreenAsTheArrowsThatReachTheSquare) {
  for (const Target& target : kTargets) {
    for (const PointerPress where : pixelsOfSquare(target.cell)) {
      SCOPED_TRACE(::testing::Message() << target.why << ": cell " << target.cell << " at " << where.x << ","
                                        << where.y);
      ASSERT_EQ(cellAtPixel(testing::builtIn(), where), target.cell);

      PlayScreen::SetUp();
      keys.add(letterKey('q'));  // a letter on the way, kept either way
      for (const KeyPress& press : arrowsBetween(1, target.cell)) keys.add(press);
      keys.add(namedKey(Key::escape));
      runKeyLoop(program);
      const Pixels byArrows = pixelsOf(surface());
      const GameState arrowState = state();

      PlayScreen::SetUp();
      keys.add(letterKey('q'));
      point(where);
      EXPECT_EQ(testing::firstDifference(pixelsOf(surface()), byArrows), "");
      EXPECT_EQ(state().cursorCell, arrowState.cursorCell);
      EXPECT_EQ(state().cursorX, arrowState.cursorX);
      EXPECT_EQ(state().cursorY, arrowState.cursorY);
      EXPECT_EQ(state().acrossIndex, arrowState.acrossIndex);
      EXPECT_EQ(state().downIndex, arrowState.downIndex);
      // A square without a word that way keeps the last number shown, unseen.
      if (arrowState.acrossIndex) {
        EXPECT_EQ(state().acrossClueNumber, arrowState.acrossClueNumber);
      }
      if (arrowState.downIndex) {
        EXPECT_EQ(state().downClueNumber, arrowState.downClueNumber);
      }
    }
  }
}

TEST_F(Pointing, PressesOffTheWhiteSquaresAndOnTheCursorDoNothing) {
  struct Miss {
    PointerPress where;
    const char* why;
  };
  const auto black = testing::squareBounds(0, 0);
  const auto first = testing::squareBounds(1);
  const Miss misses[] = {
      {{(black.left + black.right) / 2, (black.top + black.bottom) / 2}, "a black square"},
      {{11, gridRow(200)}, "the frame's outer line"},
      {{12, gridRow(200)}, "the frame's inner line"},
      {{324, gridRow(200)}, "the frame on the right"},
      {{200, gridRow(15)}, "the frame at the top"},
      {{200, gridRow(328)}, "the frame at the bottom"},
      {{500, 200}, "the side panel"},
      {{100, 20}, "the header bar"},
      {{100, 470}, "the clue boxes"},
      {{-5, -5}, "outside the frame's pixels"},
      {{(first.left + first.right) / 2, (first.top + first.bottom) / 2}, "the cursor's own square"},
  };
  for (const Miss& miss : misses) {
    SCOPED_TRACE(miss.why);
    const Pixels before = pixelsOf(surface());
    const std::uint64_t version = surface().frame().version();
    point(miss.where);
    EXPECT_EQ(state().cursorCell, 1);
    EXPECT_EQ(surface().frame().version(), version);
    EXPECT_EQ(testing::firstDifference(pixelsOf(surface()), before), "");
  }
}

TEST(PointerPresses, QueueInTurnWithTheKeysAndReadAsNoCharacter) {
  Keyboard keyboard;
  keyboard.press(letterKey('a'));
  keyboard.pressPointer({10, 20});
  keyboard.press(letterKey('b'));
  keyboard.pressPointer({30, 40});
  EXPECT_EQ(keyboard.pollKey(), KeyCode::character('a'));
  EXPECT_EQ(keyboard.pollKey(), kPointerKey);
  EXPECT_EQ(keyboard.lastPointer(), (PointerPress{10, 20}));
  EXPECT_EQ(keyboard.pollKey(), KeyCode::character('b'));
  EXPECT_EQ(keyboard.pollKey().upperCased(), kPointerKey);  // upper-casing leaves it a pointer press
  EXPECT_EQ(keyboard.lastPointer(), (PointerPress{30, 40}));
  // A wait for a character passes over a pointer press, as over an arrow.
  EXPECT_EQ(keyboard.waitKey(), KeyCode());  // nothing after it, no source
  keyboard.pressPointer({30, 40});
  keyboard.press(letterKey('y'));
  EXPECT_EQ(keyboard.waitKey(), KeyCode::character('y'));
  // A full queue loses presses of either kind.
  for (std::size_t i = 0; i < Keyboard::kQueueCapacity + 2; ++i) keyboard.pressPointer({int(i), 0});
  EXPECT_EQ(keyboard.pending(), Keyboard::kQueueCapacity);
}

TEST(PointerPresses, ArePlayedThroughAWholeRun) {
  // On the title a press is a key; at the save prompt it answers nothing.
  const PointerPress square2 = pixelsOfSquare(2).front();
  ScriptedRun byPointer;
  byPointer.run({square2, square2, letterKey('z'), namedKey(Key::escape), square2, letterKey('n')});
  ScriptedRun byKeys;
  byKeys.run({namedKey(Key::space), namedKey(Key::right), letterKey('z'), namedKey(Key::escape), letterKey('n')});
  EXPECT_EQ(byPointer.exitCode, 0);
  EXPECT_EQ(byPointer.program.state.cellEntries[2], CellEntry::of('Z'));
  EXPECT_EQ(testing::firstDifference(pixelsOf(byPointer.console.surface()), pixelsOf(byKeys.console.surface())), "");
}

}  // namespace
}  // namespace vanto
