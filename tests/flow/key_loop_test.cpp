// Play through the key loop: typing, overtyping and erasing letters, the keys
// that do nothing, Esc, the solution keys, and the cursor mark and clue lines
// along a long walk over the grid.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "art/letter_glyphs.h"
#include "play_fixture.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

using testing::altCodeKey;
using testing::characterKey;
using testing::gridRow;
using testing::letterKey;
using testing::namedKey;
using testing::Pixels;
using testing::pixelsOf;
using testing::PlayScreen;
using testing::shownText;
using testing::squareBounds;

using Offsets = std::set<std::pair<int, int>>;

// A letter's blue pixels relative to its origin pixel, drawn on a grey area
// away from the grid.
Offsets glyphOffsets(const LetterGlyphs& glyphs, char letter) {
  Console console;
  Surface& surface = console.surface();
  surface.setViewport(0, 59, 639, 479, 7);
  surface.setWindow(0, 0, 639, 479);
  // The glyph is drawn from the surface's last point, so this plot sets its start; grey on grey
  // leaves no mark of its own. The start is read back in pixels because the window fits 480 units
  // into the viewport's 421 rows.
  surface.plot(PointSpec::at(450, 400), 7);
  const Pixel origin = surface.lastPoint();
  drawLetterGlyph(surface, glyphs, CellEntry::of(letter), Colour::blue);
  Offsets offsets;
  for (int y = 59; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (surface.pixel(x, y) == 1) offsets.insert({x - origin.x, y - origin.y});
  return offsets;
}

class KeyLoop : public PlayScreen {
 protected:
  // The 2 is taken off before gridRow because it is in grid units, not pixel rows. An anchor of
  // (93, 35) gives x 94 and the pixel row of y 33.
  Pixel originOf(CellIndex cell) const { return {anchorX(cell) + 1, gridRow(anchorY(cell) - 2)}; }

  // What a square must show: the built screen, where a "G" once was its
  // pixels grey (the erase takes label pixels under it along), the letter's
  // pixels blue and the mark red.
  void expectSquare(CellIndex cell, char letter, bool marked, char erasedLetter = 0) {
    SCOPED_TRACE(::testing::Message() << "cell " << cell << " letter " << (letter ? letter : '-'));
    const Offsets shape = letter ? glyphOffsets(program.letterGlyphs, letter) : Offsets{};
    const Offsets lost = erasedLetter == 'G' ? glyphOffsets(program.letterGlyphs, 'G') : Offsets{};
    const Pixel origin = originOf(cell);
    const int markTop = gridRow(anchorY(cell));
    const auto b = squareBounds(cell);
    int wrong = 0;
    for (int y = b.top; y <= b.bottom; ++y) {
      for (int x = b.left; x <= b.right; ++x) {
        const std::pair<int, int> offset{x - origin.x, y - origin.y};
        // The expected colour is built up in layers, and a later one wins: the built screen, then
        // grey where the G was, then the blue letter, then the red mark. Changing this order would
        // give wrong colours where a letter crosses an old G or the mark.
        int expected = built[y * kScreenWidth + x];
        if (lost.count(offset)) expected = 7;
        if (shape.count(offset)) expected = 1;
        if (marked && (y == markTop || y == markTop + 1) && x >= anchorX(cell) && x <= anchorX(cell) + 12) expected = 4;
        // wrong goes up only on a mismatch, and only the first five pixels are reported, so a
        // misplaced letter does not flood the log. The check after the loops still sees the full
        // count.
        if (surface().pixel(x, y) != expected && ++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(surface().pixel(x, y)) << ", not " << expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  int bluePixels() {
    int blue = 0;
    for (int y = 59; y < 480; ++y)
      for (int x = 11; x <= 324; ++x) blue += surface().pixel(x, y) == 1;
    return blue;
  }
};

TEST_F(KeyLoop, SmallAndCapitalLettersStoreTheCapital) {
  play({letterKey('a')});
  EXPECT_EQ(state().cellEntries[1], CellEntry::of('A'));
  expectSquare(1, 'A', true);
  play({characterKey('A')});
  EXPECT_EQ(state().cellEntries[1], CellEntry::of('A'));
  expectSquare(1, 'A', true);
  // Esc is not the only way out of the loop, so the flag tells that this run ended by a request to
  // quit and not by the host stopping it.
  EXPECT_TRUE(program.run.quitRequested);
}

TEST_F(KeyLoop, DrawsEveryLetterAlikeInEverySquare) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Five or so squares per letter, so that every square gets some letter.
    for (CellIndex cell = 1 + (letter - 'A'); cell <= puzzle14::kWhiteSquares; cell += 26) {
      goTo(cell);
      // The letter goes in without a key press, so this checks the drawing apart from the key
      // loop.
      typeLetter(program, CellEntry::of(letter));
      EXPECT_EQ(state().cellEntries[cell], CellEntry::of(letter));
      expectSquare(cell, letter, true);
    }
  }
  // A second pass once everything is filled, to catch a later letter or mark that spoiled an
  // earlier square. It turns the filling rule round: cell 27 gives (27 - 1) % 26 = 0, an A. Only
  // the square filled last still has the mark.
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell)
    expectSquare(cell, char('A' + (cell - 1) % 26), cell == state().cursorCell);
}

TEST_F(KeyLoop, DrawsAGOverTheLabelsThatReachItsColumn) {
  // The squares labelled 24, 28, 34, 35, 40, 43 and 44.
  for (CellIndex cell : {55, 68, 77, 78, 91, 96, 99}) {
    goTo(cell);
    typeLetter(program, CellEntry::of('G'));
    expectSquare(cell, 'G', true);
    typeLetter(program, CellEntry::of('I'));
    expectSquare(cell, 'I', true, 'G');  // the label keeps what the G did not cover
  }
}

TEST_F(KeyLoop, TypingKeepsTheCursorAndTheLastLetterStays) {
  play({letterKey('w'), letterKey('m'), letterKey('q'), letterKey('e')});
  EXPECT_EQ(state().cursorCell, 1);
  EXPECT_EQ(state().cellEntries[1], CellEntry::of('E'));
  expectSquare(1, 'E', true);
  // The count covers the whole grid, so it also catches blue left by the W, M or Q, or a letter
  // drawn in some other square.
  EXPECT_EQ(bluePixels(), static_cast<int>(glyphOffsets(program.letterGlyphs, 'E').size()));
}

TEST_F(KeyLoop, OvertypingAndTheSpacebarLeaveNoBlueBehind) {
  for (CellIndex cell : {1, 14, 45, 67, 104, 125}) {
    goTo(cell);
    // The same letter twice: drawing a W over a W must leave one whole W, not a square cleared by
    // the second press.
    play({letterKey('w'), letterKey('w')});
    expectSquare(cell, 'W', true);
    play({letterKey('b'), namedKey(Key::space)});
    EXPECT_EQ(state().cellEntries[cell], CellEntry());
    expectSquare(cell, 0, true);
    play({namedKey(Key::space)});  // on an empty square: repainted, still empty
    expectSquare(cell, 0, true);
  }
  // All six squares were emptied in turn, so any blue left in the grid was missed by an erase or
  // drawn outside its square.
  EXPECT_EQ(bluePixels(), 0);
}

TEST_F(KeyLoop, IgnoresEveryOtherKey) {
  // The square is filled first, so that a Backspace or Del that erased would show.
  play({letterKey('k')});
  const Pixels before = pixelsOf(surface());
  const GameState was = state();
  play({characterKey('1'), characterKey('.'), characterKey('['), characterKey('@'), namedKey(Key::enter),
        namedKey(Key::backspace), namedKey(Key::tab), namedKey(Key::f1), namedKey(Key::f10), namedKey(Key::home),
        namedKey(Key::pageDown), namedKey(Key::del), altCodeKey(200), altCodeKey(128), altCodeKey(255), altCodeKey(1)});
  EXPECT_TRUE(pixelsOf(surface()) == before);
  EXPECT_EQ(state().cellEntries, was.cellEntries);
  EXPECT_EQ(state().cursorCell, was.cursorCell);
}

// Alt+F1, F4, F6 and F9 arrive as 0 and the scan codes of "h", "k", "m", "p";
// capitalised, those would read as the four arrows.
TEST_F(KeyLoop, AltFunctionKeysDoNotPassForArrows) {
  const Pixels before = pixelsOf(surface());
  for (Key key : {Key::f1, Key::f4, Key::f6, Key::f9}) {
    SCOPED_TRACE(static_cast<int>(key));
    KeyPress press = namedKey(key);
    press.alt = true;
    play({press});
    EXPECT_EQ(state().cursorCell, 1);
    EXPECT_TRUE(pixelsOf(surface()) == before);
  }
}

TEST_F(KeyLoop, ACursorOutsideTheGridStoresNothingAndAMoveBringsItBack) {
  // Only a damaged saved game can do this; the entries must stay in bounds.
  for (CellIndex bad : {0, 126, 32767}) {
    state().cursorCell = bad;
    // The letters try the storing path and the spacebar the erasing path, both with an index that
    // belongs to no square.
    play({letterKey('h'), namedKey(Key::space), letterKey('j')});
    for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell)
      ASSERT_EQ(state().cellEntries[cell], CellEntry()) << cell;
    play({namedKey(Key::right)});
    EXPECT_EQ(state().cursorCell, 1);
  }
}

TEST_F(KeyLoop, EscLeavesAtOnce) {
  keys.add({namedKey(Key::escape), letterKey('z'), namedKey(Key::right)});
  runKeyLoop(program);
  EXPECT_TRUE(program.run.quitRequested);
  // Three keys were queued and only the Esc was taken; the loop must not read on once it has been
  // asked to quit.
  EXPECT_EQ(keys.left(), 2u);
  EXPECT_EQ(state().cellEntries[1], CellEntry());
  EXPECT_EQ(state().cursorCell, 1);
}

TEST_F(KeyLoop, EndsWhenTheHostStopsTheRun) {
  keys.add(letterKey('r'));
  // The script runs out after the R, which ends the run by an exception. The letter was handled
  // before that and must be kept, with no quit marked as requested.
  EXPECT_THROW(runKeyLoop(program), RunStopped);
  EXPECT_EQ(state().cellEntries[1], CellEntry::of('R'));
  EXPECT_FALSE(program.run.quitRequested);
}

TEST_F(KeyLoop, BothSolutionKeysShowTheSolutionAndPlayGoesOnAsBefore) {
  play({letterKey('s'), namedKey(Key::down), letterKey('t')});
  const Pixels before = pixelsOf(surface());
  const GameState was = state();
  for (char key : {'\\', '/'}) {
    SCOPED_TRACE(key);
    keys.add({characterKey(key), letterKey('x')});  // the x ends the view
    keys.add(namedKey(Key::escape));
    runKeyLoop(program);
    // Nothing left over means that the view took the x and the loop then took the Esc. Had the x
    // reached play, it would have replaced the T in the entries compared below.
    EXPECT_EQ(keys.left(), 0u);
    EXPECT_TRUE(pixelsOf(surface()) == before);
    EXPECT_EQ(state().cellEntries, was.cellEntries);
    EXPECT_EQ(state().cursorCell, was.cursorCell);
  }
}

TEST_F(KeyLoop, TheMarkAndTheClueLinesFollowEveryMove) {
  const Key arrows[] = {Key::up, Key::down, Key::right, Key::left};
  std::uint32_t seed = 14;
  std::set<CellIndex> visited;
  for (int step = 0; step < 1500; ++step) {
    // A fixed seed makes the walk the same on every run, and unsigned arithmetic wraps at 32 bits
    // by rule. The choice uses bits 16 and up because the lowest bits of such a generator repeat
    // after a few steps. From 14 the first seed is 2564323887; shifted it is 39128, and 39128 % 4
    // = 0 gives Up.
    seed = seed * 1103515245u + 12345u;
    const Key arrow = arrows[(seed >> 16) % 4];
    const CellIndex from = state().cursorCell;
    play({namedKey(arrow)});
    const CellIndex to = state().cursorCell;
    visited.insert(to);
    SCOPED_TRACE(::testing::Message() << "step " << step << ": " << from << " -> " << to);

    const CellIndex expected = arrow == Key::up      ? cellAbove(from)
                               : arrow == Key::down  ? cellBelow(from)
                               : arrow == Key::right ? cellRightOf(from)
                                                     : cellLeftOf(from);
    // The checks below all work from the new square, so a wrong move ends the test here.
    ASSERT_EQ(to, expected);

    // Exactly one red double line, on the new square.
    int red = 0;
    for (int y = gridRow(15); y <= gridRow(328); ++y)
      for (int x = 11; x <= 324; ++x) red += surface().pixel(x, y) == 4;
    ASSERT_EQ(red, 26);
    // With the count at 26, the first pixel of the upper line and the last of the lower one tie
    // the mark to this square.
    ASSERT_EQ(surface().pixel(anchorX(to), gridRow(anchorY(to))), 4);
    ASSERT_EQ(surface().pixel(anchorX(to) + 12, gridRow(anchorY(to)) + 1), 4);

    const struct {
      int row, colour;
      ClueIndex index;
      const std::array<int, 30>& numbers;
      const std::vector<std::string>& clues;
    } lines[] = {{24, 14, acrossIndexOf(to), kAcrossClueNumbers, program.clueBook.acrossClues},
                 {28, 15, downIndexOf(to), kDownClueNumbers, program.clueBook.downClues}};
    for (const auto& line : lines) {
      // Blanks are the expected text when the index is 0, the sign of a square with no clue in
      // that direction.
      std::string number = "  ", text(32, ' ');
      if (line.index > 0) {
        // The number is set to the right in two places: 7 becomes " 7" and 17 stays "17".
        number = (line.numbers[line.index] < 10 ? " " : "") + std::to_string(line.numbers[line.index]);
        // As many blanks are replaced as the clue has characters, so the text stays 32 long: a
        // clue of 20 leaves 12 blanks, which catch the end of a longer clue from the step before.
        text.replace(0, line.clues[line.index].size(), line.clues[line.index]);
      }
      ASSERT_TRUE(testing::showsText(surface(), line.row, 4, number, line.colour))
          << "row " << line.row << ": " << shownText(surface(), line.row, 4, 2);
      ASSERT_TRUE(testing::showsText(surface(), line.row, 8, text, line.colour))
          << "row " << line.row << ": " << shownText(surface(), line.row, 8, 32);
    }
  }
  // Blank clue lines are tested only if the walk reaches squares that lack a clue, such as 45 with
  // none across. A change to the seed or the step count could miss them, and this would tell.
  for (CellIndex noClue : {45, 81, 61, 65}) EXPECT_TRUE(visited.count(noClue)) << noClue;
}

}  // namespace
}  // namespace vanto
