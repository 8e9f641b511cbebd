// The clue numbers and the square-to-clue tables against the grid itself, and
// the clue texts' format.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "puzzle/clue_book.h"
#include "puzzle/grid_layout.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

// Works out the clue numbering again from the black squares and holds the expected tables, the
// puzzle's own words and the square-to-clue lookups against it, then checks the clue texts and the
// numbers kept in the game state. Cells and clue indexes count from 1, and 0 means no square or no
// clue. An index is a word's place in its direction's list, which differs from its printed number.
// A book's texts are read after fillClueBook has run on it.
bool white(int r, int c) { return !isBlack(r, c); }

TEST(ClueNumbers, FollowFromTheGrid) {
  // Each list starts with a 0 for the unused slot 0, so it lines up with tables indexed from 1.
  std::vector<int> acrossNumbers{0}, acrossStarts{0}, downNumbers{0}, downStarts{0};
  int number = 0;
  for (int r = 0; r < puzzle14::kGridSize; ++r) {
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      if (!white(r, c)) continue;
      // Squares outside the grid count as black, so a word can start at the edge. The next square
      // must be white, which rules out one-square runs.
      const bool across = !white(r, c - 1) && white(r, c + 1);
      const bool down = !white(r - 1, c) && white(r + 1, c);
      if (!across && !down) continue;
      // Raised once per square, even where two words start. The first eight white squares lie in
      // row 0: the fifth gets number 5, which is both the second across word and the fifth down
      // word.
      ++number;
      if (across) acrossNumbers.push_back(number), acrossStarts.push_back(cellAt(r, c));
      if (down) downNumbers.push_back(number), downStarts.push_back(cellAt(r, c));
    }
  }
  // 29 across and 29 down words share 50 numbers, so 8 squares start one of each.
  EXPECT_EQ(number, 50);
  EXPECT_EQ(acrossNumbers, std::vector<int>(kAcrossClueNumbers.begin(), kAcrossClueNumbers.end()));
  EXPECT_EQ(acrossStarts, std::vector<int>(kAcrossWordStarts.begin(), kAcrossWordStarts.end()));
  EXPECT_EQ(downNumbers, std::vector<int>(kDownClueNumbers.begin(), kDownClueNumbers.end()));
  EXPECT_EQ(downStarts, std::vector<int>(kDownWordStarts.begin(), kDownWordStarts.end()));
}

// The puzzle value numbers its words once; the clue numbers every screen
// shows are read from it.
TEST(ClueNumbers, AreThePuzzlesOwnWords) {
  for (const Direction direction : {Direction::across, Direction::down}) {
    const auto& numbers = direction == Direction::across ? kAcrossClueNumbers : kDownClueNumbers;
    const auto& starts = direction == Direction::across ? kAcrossWordStarts : kDownWordStarts;
    // ASSERT, because the loop reads that many words by position.
    ASSERT_EQ(builtIn().words(direction).size(), std::size_t{puzzle14::kCluesPerDirection});
    for (ClueIndex index = 1; index <= puzzle14::kCluesPerDirection; ++index) {
      // words() counts from 0 and ClueIndex from 1, hence the - 1.
      const PuzzleWord& word = builtIn().words(direction)[index - 1];
      EXPECT_EQ(clueNumber(builtIn(), direction, index), numbers[index]) << index;
      EXPECT_EQ(cellAt(word.row, word.column), starts[index]) << index;
      EXPECT_FALSE(builtIn().clue(direction, word.number).empty()) << index;
    }
    // One step outside the list at either end gives 0, which is no clue's number.
    EXPECT_EQ(clueNumber(builtIn(), direction, 0), 0);
    EXPECT_EQ(clueNumber(builtIn(), direction, puzzle14::kCluesPerDirection + 1), 0);
  }
}

TEST(SquareToClue, GivesTheWordThroughTheSquare) {
  struct Case {
    CellIndex cell;
    ClueIndex across, down;
  };
  // A 0 marks a square with no word in that direction: 45 and 81 lie only in 13 down, 61 and 65
  // only in 15 across.
  const Case cases[] = {
      {1, 1, 1},   {2, 1, 2},   {4, 1, 4},   {5, 2, 5},    {45, 0, 13},   {81, 0, 13},
      {61, 15, 0}, {65, 15, 0}, {36, 8, 13}, {90, 22, 13}, {118, 28, 20}, {125, 29, 21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(acrossIndexOf(c.cell), c.across) << c.cell;
    EXPECT_EQ(downIndexOf(c.cell), c.down) << c.cell;
  }
}

TEST(SquareToClue, EveryWordIsOneRunOfThreeToSevenSquares) {
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
    std::vector<CellIndex> across, down;
    for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
      if (acrossIndexOf(cell) == i) across.push_back(cell);
      if (downIndexOf(cell) == i) down.push_back(cell);
    }
    SCOPED_TRACE(i);
    // The lengths are ASSERTs because front() and the loops below need a word with squares in it.
    ASSERT_GE(across.size(), 3u);
    ASSERT_LE(across.size(), 7u);
    EXPECT_EQ(across.front(), kAcrossWordStarts[i]);
    // Neighbours in a row have consecutive cell numbers. Down words are compared by row and column
    // instead, since the step from one row to the next depends on how many white squares lie
    // between.
    for (std::size_t k = 1; k < across.size(); ++k) EXPECT_EQ(across[k], across[k - 1] + 1);
    ASSERT_GE(down.size(), 3u);
    ASSERT_LE(down.size(), 7u);
    EXPECT_EQ(down.front(), kDownWordStarts[i]);
    for (std::size_t k = 1; k < down.size(); ++k) {
      EXPECT_EQ(columnOf(down[k]), columnOf(down[0]));
      EXPECT_EQ(rowOf(down[k]), rowOf(down[k - 1]) + 1);
    }
  }
  int noAcross = 0, noDown = 0;
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    // The comparison adds 1 when true and 0 when false.
    noAcross += acrossIndexOf(cell) == 0;
    noDown += downIndexOf(cell) == 0;
  }
  // These are cells 45 and 81; the two without a down word are 61 and 65.
  EXPECT_EQ(noAcross, 2);
  EXPECT_EQ(noDown, 2);
}

TEST(ClueBookFill, JoinsTheTextsIntoTheirSlots) {
  ClueBook book{builtInPuzzle()};
  fillClueBook(book);
  EXPECT_EQ(book.acrossClues[0], "");
  EXPECT_EQ(book.downClues[0], "");
  EXPECT_EQ(book.acrossClues[2], "A meeting of lips");
  EXPECT_EQ(book.acrossClues[29], "? + \"her\" = educator");
  // The blank at the end belongs to the text and must survive the fill.
  EXPECT_EQ(book.downClues[29], "?-la-la ");

  std::size_t longestAcross = 0, longestDown = 0;
  std::vector<std::string> quoted;
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
    for (const auto* list : {&book.acrossClues, &book.downClues}) {
      const std::string& text = (*list)[i];
      EXPECT_GE(text.size(), 4u) << i;
      EXPECT_LE(text.size(), 32u) << i;
      // Printable ASCII only, so in these texts one byte is one character and size() is the length
      // shown.
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 32 && ch <= 126; })) << text;
      if (text.find('"') != std::string::npos)
        quoted.push_back((list == &book.acrossClues ? "A" : "D") + std::to_string(i));
    }
    longestAcross = std::max(longestAcross, book.acrossClues[i].size());
    longestDown = std::max(longestDown, book.downClues[i].size());
  }
  EXPECT_EQ(longestAcross, 32u);
  EXPECT_EQ(longestDown, 31u);
  // Found in index order with across and down mixed, so they are sorted before comparing.
  std::sort(quoted.begin(), quoted.end());
  EXPECT_EQ(quoted, (std::vector<std::string>{"A29", "D12", "D25"}));
}

TEST(ClueNumberUpdate, KeepsTheNumberForAnIndexOutsideTheList) {
  GameState state{puzzle14::kWhiteSquares};
  // Values other than 0 show that the number is left alone rather than reset to the 0 that
  // clueNumber gives.
  state.acrossClueNumber = 7;
  state.downClueNumber = 8;
  for (ClueIndex index : {0, 30, -1}) {
    state.acrossIndex = index;
    state.downIndex = index;
    // The book is not filled here: the numbers do not depend on the texts.
    updateAcrossClueNumber(state, ClueBook(builtInPuzzle()));
    updateDownClueNumber(state, ClueBook(builtInPuzzle()));
    EXPECT_EQ(state.acrossClueNumber, 7);
    EXPECT_EQ(state.downClueNumber, 8);
  }
  state.acrossIndex = 29;
  state.downIndex = 29;
  updateAcrossClueNumber(state, ClueBook(builtInPuzzle()));
  updateDownClueNumber(state, ClueBook(builtInPuzzle()));
  // The last words differ in number, 50 and 46, so an updater reading the other direction's list
  // would fail.
  EXPECT_EQ(state.acrossClueNumber, 50);
  EXPECT_EQ(state.downClueNumber, 46);
}

}  // namespace
}  // namespace vanto
