// The solver's tools as a player uses them: a check marks wrong letters until
// they change, a reveal types the solution in (a rebus square whole), undo and
// redo take steps back and again, the solver keys move on as letters are
// typed and step back on Backspace, the clue list goes to the clue chosen,
// the help leaves the screen as it was, the pencil's guesses are not a solved
// grid, and the endings are told. The table's keys are the ones the hosts
// press.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/help_screen.h"
#include "flow/tool_keys.h"
#include "flow/tool_notices.h"
#include "play_fixture.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/completion.h"

namespace vanto {
namespace {

using testing::characterKey;
using testing::typed;
using testing::operator+;
using testing::letterKey;
using testing::namedKey;
using testing::Pixels;
using testing::pixelsOf;
using testing::ScriptedRun;
using testing::shownText;

KeyPress shifted(Key key) { return {.key = key, .shift = true}; }

std::vector<KeyPress> keys(std::initializer_list<KeyPress> presses) { return presses; }

const std::vector<KeyPress> kStart = {namedKey(Key::space)};

// 3x3 of our own, 1 Across a rebus:  STAR O W / A R E / T E N
const Puzzle& smallPuzzle() {
  static const Puzzle puzzle = [] {
    PuzzleDraft draft;
    draft.width = 3;
    draft.height = 3;
    for (const char* letters : {"STAR", "O", "W", "A", "R", "E", "T", "E", "N"}) {
      PuzzleSquare square;
      square.solution = letters;
      draft.squares.push_back(square);
    }
    draft.across = {{1, "Lights up and a cat"}, {4, "Metal in the rock"}, {5, "Ten, in short"}};
    draft.down = {{1, "Sky light"}, {2, "Mineral"}, {3, "Moist"}};
    draft.words = {"Three by Three", "A. Setter", "", "", "", "A tiny test grid"};
    return *Puzzle::make(draft).puzzle;
  }();
  return puzzle;
}

// How many pixels of a colour the square's inside shows.
int pixelsInSquare(const Surface& surface, const Puzzle& puzzle, CellIndex cell, Colour colour) {
  const GridGeometry grid = gridGeometry(puzzle);
  const int row = puzzle.rowOf(cell);
  const int column = puzzle.columnOf(cell);
  int count = 0;
  for (int y = gridPixelRow(grid.lineY(row)) + 1; y < gridPixelRow(grid.lineY(row + 1)); ++y)
    for (int x = grid.lineX(column) + 1; x < grid.lineX(column + 1); ++x)
      count += surface.pixel(x, y) == number(colour);
  return count;
}
int pixelsInSquare(const Surface& surface, CellIndex cell, Colour colour) {
  return pixelsInSquare(surface, builtInPuzzle(), cell, colour);
}

TEST(Tools, ACheckMarksAWrongLetterUntilItIsChanged) {
  // 1 Across of Puzzle #14 starts with M.
  ScriptedRun wrong;
  wrong.run(kStart + typed("c") + keys({namedKey(Key::f4)}));
  EXPECT_EQ(wrong.program.tools.marks[1], SquareMark::wrong);
  EXPECT_GT(pixelsInSquare(wrong.console.surface(), 1, Colour::lightRed), 0);
  EXPECT_EQ(pixelsInSquare(wrong.console.surface(), 1, Colour::blue), 0);
  EXPECT_NE(shownText(wrong.console.surface(), 14, 47, 29).find("1 Wrong Letter"), std::string::npos);

  ScriptedRun fixed;
  fixed.run(kStart + typed("c") + keys({namedKey(Key::f4)}) + typed("m") + keys({namedKey(Key::f4)}));
  EXPECT_EQ(fixed.program.tools.marks[1], SquareMark::none);
  EXPECT_EQ(pixelsInSquare(fixed.console.surface(), 1, Colour::lightRed), 0);
  EXPECT_GT(pixelsInSquare(fixed.console.surface(), 1, Colour::blue), 0);
  EXPECT_NE(shownText(fixed.console.surface(), 14, 47, 29).find("No Wrong Letters"), std::string::npos);
}

TEST(Tools, ACheckOfTheSquareAndTheWordLooksNoFurther) {
  // C wrong in square 1, X wrong in square 2 (1 Across), the cursor back on 1.
  ScriptedRun square;
  square.run(kStart + typed("c") + keys({namedKey(Key::right)}) + typed("x") +
             keys({namedKey(Key::left), namedKey(Key::f2)}));
  EXPECT_EQ(square.program.tools.marks[1], SquareMark::wrong);
  EXPECT_EQ(square.program.tools.marks[2], SquareMark::none);

  ScriptedRun word;
  word.run(kStart + typed("c") + keys({namedKey(Key::right)}) + typed("x") +
           keys({namedKey(Key::left), namedKey(Key::f3)}));
  EXPECT_EQ(word.program.tools.marks[1], SquareMark::wrong);
  EXPECT_EQ(word.program.tools.marks[2], SquareMark::wrong);
}

TEST(Tools, RevealingTheGridSolvesItAndUndoTakesItBack) {
  ScriptedRun run;
  run.run(kStart + keys({shifted(Key::f4)}));
  EXPECT_TRUE(gridSolved(builtInPuzzle(), run.program.state));
  EXPECT_EQ(revealedSquares(run.program), builtInPuzzle().whiteSquares());
  EXPECT_EQ(run.program.showing, Showing::celebration);
  EXPECT_NE(shownText(run.console.surface(), 13, 47, 29).find("Solved in 0:00"), std::string::npos);
  EXPECT_NE(shownText(run.console.surface(), 14, 47, 29).find("with 125 letters revealed"), std::string::npos);

  // A key leaves the banner; F8 then takes the reveal back, Shift+F8 gives it again.
  ScriptedRun undone;
  undone.run(kStart + keys({shifted(Key::f4), namedKey(Key::escape), namedKey(Key::f8)}));
  EXPECT_FALSE(undone.program.run.quitRequested);
  EXPECT_TRUE(std::all_of(undone.program.state.cellEntries.begin(), undone.program.state.cellEntries.end(),
                          [](const CellEntry& e) { return e.empty(); }));
  EXPECT_EQ(revealedSquares(undone.program), 0);

  ScriptedRun redone;
  redone.run(kStart + keys({shifted(Key::f4), namedKey(Key::escape), namedKey(Key::f8), shifted(Key::f8)}));
  EXPECT_TRUE(gridSolved(builtInPuzzle(), redone.program.state));
}

TEST(Tools, ARevealOfARebusSquareTypesItWholeAndUndoRestoresARebus) {
  ScriptedRun revealed(smallPuzzle());
  revealed.run(kStart + keys({shifted(Key::f2)}));
  EXPECT_EQ(revealed.program.state.cellEntries[1], CellEntry::ofLetters("STAR"));
  EXPECT_EQ(revealed.program.tools.marks[1], SquareMark::revealed);

  ScriptedRun restored(smallPuzzle());
  restored.run(kStart + keys({namedKey(Key::insert)}) + typed("star") + keys({namedKey(Key::enter)}) + typed("x") +
               keys({namedKey(Key::f8)}));
  EXPECT_EQ(restored.program.state.cellEntries[1], CellEntry::ofLetters("STAR"));
}

TEST(Tools, SolverKeysFillAWordWithoutArrowsAndBackspaceStepsBack) {
  // Puzzle #14's 1 Across is four squares, 1 to 4; then 5 Across.
  ScriptedRun filled;
  filled.run(kStart + keys({namedKey(Key::f6)}) + typed("mama"));
  for (CellIndex cell = 1; cell <= 4; ++cell)
    EXPECT_EQ(filled.program.state.cellEntries[cell], CellEntry::of("MAMA"[cell - 1])) << cell;
  EXPECT_EQ(filled.program.state.cursorCell, 5);  // the next word's first empty square

  ScriptedRun back;
  back.run(kStart + keys({namedKey(Key::f6)}) + typed("ma") + keys({namedKey(Key::backspace)}));
  EXPECT_EQ(back.program.state.cursorCell, 2);
  EXPECT_TRUE(back.program.state.cellEntries[2].empty());
  EXPECT_EQ(back.program.state.cellEntries[1], CellEntry::of('M'));

  // Enter turns the word down; letters then go down the column.
  ScriptedRun down;
  down.run(kStart + keys({namedKey(Key::f6), namedKey(Key::enter)}) + typed("mi"));
  EXPECT_EQ(down.program.tools.direction, Direction::down);
  EXPECT_EQ(down.program.state.cellEntries[1], CellEntry::of('M'));
  EXPECT_NE(down.program.state.cursorCell, 2);
}

TEST(Tools, WithTheSolverKeysOffTheirKeysDoNothing) {
  ScriptedRun plain;
  plain.run(kStart + typed("m"));
  ScriptedRun pressed;
  pressed.run(kStart + typed("m") +
              keys({namedKey(Key::backspace),
                    namedKey(Key::enter),
                    namedKey(Key::tab),
                    namedKey(Key::del),
                    {.key = Key::letter, .character = 'z', .ctrl = true}}));
  EXPECT_EQ(testing::firstDifference(pixelsOf(plain.console.surface()), pixelsOf(pressed.console.surface())), "");
  EXPECT_EQ(pressed.program.state.cellEntries, plain.program.state.cellEntries);
}

TEST(Tools, TabGoesFromWordToWordAndTheCurrentWordIsMarked) {
  ScriptedRun run;
  run.run(kStart + keys({namedKey(Key::f6), namedKey(Key::tab)}));
  EXPECT_EQ(run.program.state.cursorCell, 5);  // 5 Across
  const std::vector<CellIndex>& marked = run.program.tools.wordMarksShown;
  EXPECT_FALSE(marked.empty());
  for (const CellIndex cell : marked) EXPECT_GT(pixelsInSquare(run.console.surface(), cell, Colour::cyan), 0) << cell;

  ScriptedRun back;
  back.run(kStart + keys({namedKey(Key::f6), namedKey(Key::tab), shifted(Key::tab)}));
  EXPECT_EQ(back.program.state.cursorCell, 1);

  // Turned off, no square shows a word mark.
  ScriptedRun off;
  off.run(kStart + keys({namedKey(Key::f6), namedKey(Key::tab), namedKey(Key::f6)}));
  EXPECT_TRUE(off.program.tools.wordMarksShown.empty());
  for (const CellIndex cell : marked) EXPECT_EQ(pixelsInSquare(off.console.surface(), cell, Colour::cyan), 0) << cell;
}

TEST(Tools, TheClueListGoesToTheClueChosen) {
  ScriptedRun run;
  run.run(kStart + keys({namedKey(Key::f5), namedKey(Key::down), namedKey(Key::down), namedKey(Key::enter)}));
  const PuzzleWord& third = builtInPuzzle().words(Direction::across)[2];
  EXPECT_EQ(run.program.state.cursorCell, builtInPuzzle().cellAt(third.row, third.column));
  EXPECT_EQ(run.program.showing, Showing::play);

  // Esc goes back to the grid as it was.
  ScriptedRun plain;
  plain.run(kStart + typed("c"));
  ScriptedRun listed;
  listed.run(kStart + typed("c") + keys({namedKey(Key::f5), namedKey(Key::down), namedKey(Key::escape)}));
  EXPECT_EQ(testing::firstDifference(pixelsOf(plain.console.surface()), pixelsOf(listed.console.surface())), "");
  EXPECT_EQ(listed.program.state.cursorCell, 1);
}

TEST(Tools, HelpAndAnyKeyReturnToTheSamePixels) {
  ScriptedRun plain;
  plain.run(kStart + typed("c") + keys({namedKey(Key::down)}));
  ScriptedRun helped;
  helped.run(kStart + typed("c") + keys({namedKey(Key::down), namedKey(Key::f1), letterKey('q')}));
  EXPECT_EQ(testing::firstDifference(pixelsOf(plain.console.surface()), pixelsOf(helped.console.surface())), "");
  EXPECT_EQ(helped.program.state.cellEntries, plain.program.state.cellEntries);
}

// The help names the keys the puzzle in play needs: digits and signs only
// where an answer has them, Ins only where a square can take a rebus.
TEST(Tools, TheHelpNamesTheKeysThePuzzleNeeds) {
  PuzzleDraft draft;
  draft.width = draft.height = 3;
  for (const char* answer : {"1", "+", "1", "=", "#", "=", "2", "=", "2"}) {
    PuzzleSquare square;
    square.block = std::string_view(answer) == "#";
    if (!square.block) square.solution = answer;
    draft.squares.push_back(square);
  }
  const Puzzle sums = *Puzzle::make(draft).puzzle;
  const auto keysOf = [](const Program& program) {
    std::vector<std::string> named;
    for (const HelpLine& line : playHelpLines(program)) named.push_back(line.key);
    return named;
  };
  const ScriptedRun puzzle14;
  const ScriptedRun file(sums);
  const std::vector<std::string> ofPuzzle14 = keysOf(puzzle14.program);
  const std::vector<std::string> ofFile = keysOf(file.program);
  EXPECT_EQ(std::count(ofPuzzle14.begin(), ofPuzzle14.end(), "0-9, signs"), 0);
  EXPECT_EQ(std::count(ofPuzzle14.begin(), ofPuzzle14.end(), "Ins"), 0);
  EXPECT_EQ(std::count(ofFile.begin(), ofFile.end(), "0-9, signs"), 1);
  EXPECT_EQ(std::count(ofFile.begin(), ofFile.end(), "Ins"), 1);
}

TEST(Tools, PencilledLettersAreNotASolvedGrid) {
  // The whole small grid pencilled in right (the last letter, T, in square 7):
  // not solved until inked.
  const std::vector<KeyPress> fill = keys({namedKey(Key::insert)}) + typed("star") + keys({namedKey(Key::enter)}) +
                                     keys({namedKey(Key::right)}) + typed("o") + keys({namedKey(Key::right)}) +
                                     typed("w") + keys({namedKey(Key::down)}) + typed("e") +
                                     keys({namedKey(Key::right)}) + typed("a") + keys({namedKey(Key::right)}) +
                                     typed("r") + keys({namedKey(Key::down)}) + typed("e") +
                                     keys({namedKey(Key::right)}) + typed("n") + keys({namedKey(Key::right)});
  ScriptedRun pencilled(smallPuzzle());
  pencilled.run(kStart + keys({namedKey(Key::f7)}) + fill + typed("t"));
  EXPECT_TRUE(gridSolved(smallPuzzle(), pencilled.program.state));
  EXPECT_FALSE(pencilled.program.tools.solved);
  EXPECT_EQ(pencilled.program.tools.marks[7], SquareMark::pencil);
  EXPECT_GT(pixelsInSquare(pencilled.console.surface(), smallPuzzle(), 7, Colour::darkGrey), 0);
  EXPECT_EQ(pixelsInSquare(pencilled.console.surface(), smallPuzzle(), 7, Colour::blue), 0);

  // The pencil off, the last square typed again: solved, and the banner says so.
  ScriptedRun inked(smallPuzzle());
  inked.run(kStart + keys({namedKey(Key::f7)}) + fill + typed("t") + keys({namedKey(Key::f7)}) + typed("t"));
  EXPECT_EQ(inked.program.tools.marks[7], SquareMark::none);
  EXPECT_EQ(inked.program.tools.marks[1], SquareMark::pencil);
  EXPECT_FALSE(inked.program.tools.solved);
  EXPECT_EQ(inked.program.showing, Showing::toolNotice);  // right, but some are pencilled
}

TEST(Tools, AFullGridWithWrongLettersIsTold) {
  const std::vector<KeyPress> fill = keys({namedKey(Key::f6)}) + keys({namedKey(Key::insert)}) + typed("star") +
                                     keys({namedKey(Key::enter)}) + typed("owaretex");
  ScriptedRun run(smallPuzzle());
  run.run(kStart + fill);
  EXPECT_EQ(run.program.showing, Showing::toolNotice);
  EXPECT_NE(run.program.tools.noticeWords.find("The grid is full, but some letters are wrong"), std::string::npos);
  // F4 then marks the wrong one.
  ScriptedRun checked(smallPuzzle());
  checked.run(kStart + fill + keys({namedKey(Key::f4)}));
  EXPECT_EQ(checked.program.tools.marks[9], SquareMark::wrong);
}

TEST(Tools, TheTableIsTheKeysTheHostsPress) {
  for (const ToolKey& row : toolKeys()) {
    std::uint8_t flags = 0;
    EXPECT_EQ(translateKey(row.press, flags), row.code) << row.key;
    EXPECT_FALSE(row.name.empty());
    EXPECT_FALSE(row.help.empty());
    // F9..F12 stay the hosts'; the keys play acts on are never a tool's.
    for (const KeyCode taken :
         {kUpArrowKey, kDownArrowKey, kLeftArrowKey, kRightArrowKey, kEscapeKey, kSpaceKey, kBackslashKey, kSlashKey,
          kPointerKey, KeyCode::scanCode(82), KeyCode::scanCode(81), KeyCode::scanCode(67), KeyCode::scanCode(68),
          KeyCode::scanCode(133), KeyCode::scanCode(134), KeyCode::scanCode(98)})
      EXPECT_NE(row.code, taken) << row.key;
  }
}

// The side panel once a notice or the solved grid's banner has gone, however
// it goes: its shaded border and banner as before the notice, pixel for pixel.
TEST(Tools, ANoticeThatGoesLeavesThePanelAsItWas) {
  // The panel's box in pixels: grid coordinates (352,15)-(630,328).
  const auto panel = [](const Surface& surface) {
    Pixels pixels;
    for (int y = 59 + 15; y <= 59 + 328; ++y)
      for (int x = 352; x <= 630; ++x) pixels.push_back(surface.pixel(x, y));
    return pixels;
  };
  const KeyPress leave = namedKey(Key::left);
  const struct {
    const char* what;
    const Puzzle* puzzle;
    std::vector<KeyPress> shown;  // after the title's key
    std::vector<KeyPress> leaving;
  } kCases[] = {
      {"a check's notice, a key", nullptr, typed("c") + keys({namedKey(Key::f4)}), {leave}},
      {"the solver keys' notice, a key", nullptr, keys({namedKey(Key::f6)}), {leave}},
      {"the pencil's notice, a letter", nullptr, keys({namedKey(Key::f7)}), typed("q")},
      {"a notice, the solution view", nullptr, typed("c") + keys({namedKey(Key::f2)}), {characterKey('/'), leave}},
      {"a notice, the help", nullptr, typed("c") + keys({namedKey(Key::f4)}), {namedKey(Key::f1), leave}},
      {"a notice, the clue list",
       nullptr,
       typed("c") + keys({namedKey(Key::f4)}),
       {namedKey(Key::f5), namedKey(Key::escape)}},
      {"nothing to undo, a key", nullptr, keys({namedKey(Key::f8)}), {leave}},
      {"the solved grid's banner, a key", nullptr, keys({shifted(Key::f4)}), {leave}},
      {"a file's puzzle: a check's notice, a key", &smallPuzzle(), typed("c") + keys({namedKey(Key::f4)}), {leave}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScriptedRun before = c.puzzle ? ScriptedRun(*c.puzzle) : ScriptedRun();
    before.run(kStart);
    ScriptedRun after = c.puzzle ? ScriptedRun(*c.puzzle) : ScriptedRun();
    after.run(kStart + c.shown + c.leaving);
    ASSERT_EQ(after.program.showing, Showing::play);
    EXPECT_EQ(testing::firstDifference(panel(before.console.surface()), panel(after.console.surface())), "");
  }
}

}  // namespace
}  // namespace vanto
