// A solved grid, and what the window's title says about it; and long clues
// broken into the rows of the wider clue boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/builtin_puzzle.h"
#include "puzzle/clue_book.h"
#include "puzzle/completion.h"

namespace vanto {
namespace {

// Fills a game state with a puzzle's own answers to test when a grid counts as solved, then checks
// the window title and the wrapping of clues into rows. solvedState copies each white square's
// whole solution, counting cells from 1; the solved test then spoils that state one step at a
// time. The title and wrapping tests use no game state.
GameState solvedState(const Puzzle& puzzle) {
  GameState state(puzzle.whiteSquares());
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell)
    state.cellEntries[cell] = CellEntry::ofLetters(puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell)).solution);
  return state;
}

TEST(Completion, EverySquareMustHoldItsSolution) {
  const Puzzle& puzzle = builtInPuzzle();
  GameState state = solvedState(puzzle);
  EXPECT_TRUE(gridSolved(puzzle, state));
  // 125 is the last white square, so the check has to reach the end of the grid to notice it.
  state.cellEntries[125] = CellEntry::of('X');
  EXPECT_FALSE(gridSolved(puzzle, state));
  state.cellEntries[125].clear();
  EXPECT_FALSE(gridSolved(puzzle, state));
  // One entry short of the 125 white squares: the answer must be no, whatever the entries hold.
  EXPECT_FALSE(gridSolved(puzzle, GameState(124)));  // entries of another puzzle
}

TEST(Completion, TheTitleSaysSolvedInUtf8) {
  EXPECT_EQ(playTitle(builtInPuzzle(), false), "vanto14 - Puzzle #14 crossword");
  EXPECT_EQ(playTitle(builtInPuzzle(), true), "vanto14 - Puzzle #14 crossword - solved");
  PuzzleDraft draft;
  draft.width = draft.height = 3;
  for (int k = 0; k < 9; ++k) draft.squares.push_back({false, false, "A", false, false});
  // Blanks at the ends are dropped, and the inner run of blanks and a tab becomes one blank.
  draft.words.title = "  Caf\u00e9 \t  Corners \u0141\u00f3d\u017a\n";
  EXPECT_EQ(playTitle(*Puzzle::make(draft).puzzle, true),
            "vanto14 - Caf\u00e9 Corners \u0141\u00f3d\u017a crossword - solved");
  // With no title, its place and its blank both go.
  draft.words.title.clear();
  EXPECT_EQ(playTitle(*Puzzle::make(draft).puzzle, false), "vanto14 - crossword");
}

TEST(ClueWrap, BreaksAtBlanksAndCutsOnlyWordsLongerThanARow) {
  struct Case {
    std::string clue;
    std::size_t places;
    std::vector<std::string> rows;
  };
  // "aaaa bbbb" is exactly 9 and stays on one row, while "aaaa bbbbb" is 10 and breaks. After two
  // cuts of 5, the remaining "kl" still shares a row with "xy".
  const Case cases[] = {
      {"Short one", 32, {"Short one"}},
      {"", 32, {""}},
      {"aaaa bbbb cccc", 9, {"aaaa bbbb", "cccc"}},
      {"aaaa bbbbb", 9, {"aaaa", "bbbbb"}},
      {"abcdefghijkl xy", 5, {"abcde", "fghij", "kl xy"}},
      {"Exactly thirty-two places long!!", 32, {"Exactly thirty-two places long!!"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapClue(c.clue, c.places), c.rows) << c.clue;
}

TEST(ClueWrap, OnlyAPuzzleWithLongCluesOrBigNumbersGetsTheWideBoxes) {
  ClueBook book14{builtInPuzzle()};
  fillClueBook(book14);
  EXPECT_FALSE(book14.wideBoxes());

  PuzzleDraft draft;
  draft.width = draft.height = 3;
  for (int k = 0; k < 9; ++k) draft.squares.push_back({false, false, "A", false, false});
  // 33 characters without a blank are one more than a 32-place row holds, so the clue is cut into
  // two rows.
  draft.across = {{1, std::string(33, 'x')}};
  const Puzzle longClue = *Puzzle::make(draft).puzzle;
  ClueBook book(longClue);
  fillClueBook(book);
  EXPECT_EQ(book.linesPerClue, 2);
  // Two places are kept although this grid's numbers have one digit.
  EXPECT_EQ(book.numberPlaces, 2);
}

}  // namespace
}  // namespace vanto
