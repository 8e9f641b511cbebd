// Barred grids: words stop at bars as at blocks, so the numbers, the words
// and the words through each square follow the bars; a bar that divides
// nothing (on the grid's edge, beside a block) is not kept.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/navigator.h"
#include "puzzle/puzzle.h"

namespace vanto {
namespace {

// Each square is two characters: '#' or its letter, then ' ' for no bar,
// '|' for a bar on its right, '_' for one below it and '+' for both.
PuzzleDraft barredDraft(const std::vector<std::string_view>& rows) {
  PuzzleDraft draft;
  draft.height = static_cast<int>(rows.size());
  draft.width = static_cast<int>(rows.front().size() / 2);
  for (std::string_view row : rows) {
    for (std::size_t k = 0; k + 1 < row.size(); k += 2) {
      PuzzleSquare square;
      square.block = row[k] == '#';
      if (!square.block) square.solution = std::string(1, row[k]);
      square.barRight = row[k + 1] == '|' || row[k + 1] == '+';
      square.barBelow = row[k + 1] == '_' || row[k + 1] == '+';
      draft.squares.push_back(square);
    }
  }
  return draft;
}

// "2/2 4/3": each word's number and length, in number order.
std::string wordsText(const Puzzle& puzzle, Direction direction) {
  std::string text;
  for (const PuzzleWord& word : puzzle.words(direction))
    text += (text.empty() ? "" : " ") + std::to_string(word.number) + "/" + std::to_string(word.length);
  return text;
}

std::string numbersText(const Puzzle& puzzle) {
  std::string text;
  for (int row = 0; row < puzzle.height(); ++row) {
    if (row > 0) text += " /";
    for (int column = 0; column < puzzle.width(); ++column) text += " " + std::to_string(puzzle.numberAt(row, column));
  }
  return text;
}

TEST(BarredGrid, WordsRunBetweenBarsAndBlocks) {
  struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    const char* numbers;
    const char* across;
    const char* down;
  };
  const Case cases[] = {
      {"no bars", {"A B C ", "D E F ", "G H I "}, " 1 2 3 / 4 0 0 / 5 0 0", "1/3 4/3 5/3", "1/3 2/3 3/3"},
      // A alone across, B alone down: one-square runs are no words.
      {"bars in a grid without blocks",
       {"A|B_C ", "D E F ", "G H|I "},
       " 1 2 3 / 4 5 0 / 6 0 0",
       "2/2 4/3 6/2",
       "1/3 3/3 5/2"},
      {"a bar across every row splits the grid in two",
       {"A B|C D ", "E F|G H ", "I J|K L "},
       " 1 2 3 4 / 5 0 6 0 / 7 0 8 0",
       "1/2 3/2 5/2 6/2 7/2 8/2",
       "1/3 2/3 3/3 4/3"},
      // C E stops at the bar below E; H is alone.
      {"bars and blocks together", {"A B C ", "D # E_", "F G H "}, " 1 0 2 / 0 0 0 / 3 0 0", "1/3 3/3", "1/3 2/2"},
      {"bars on the edge and beside blocks divide nothing",
       {"A B_C|", "D|#_E ", "F G H+"},
       " 1 0 2 / 0 0 0 / 3 0 0",
       "1/3 3/3",
       "1/3 2/3"},
  };
  for (const Case& c : cases) {
    const Puzzle::Made made = Puzzle::make(barredDraft(c.rows));
    ASSERT_TRUE(made.puzzle) << c.name << ": " << made.reason;
    EXPECT_EQ(numbersText(*made.puzzle), c.numbers) << c.name;
    EXPECT_EQ(wordsText(*made.puzzle, Direction::across), c.across) << c.name;
    EXPECT_EQ(wordsText(*made.puzzle, Direction::down), c.down) << c.name;
  }
}

TEST(BarredGrid, KeepsOnlyTheBarsThatDivideWords) {
  const Puzzle puzzle = *Puzzle::make(barredDraft({"A B_C|", "D|#_E ", "F G H+"})).puzzle;
  EXPECT_FALSE(hasBars(puzzle));
  EXPECT_FALSE(puzzle.square(0, 1).barBelow);
  EXPECT_FALSE(puzzle.square(0, 2).barRight);
  EXPECT_FALSE(puzzle.square(1, 0).barRight);
  EXPECT_FALSE(puzzle.square(2, 2).barBelow);
  EXPECT_TRUE(hasBars(*Puzzle::make(barredDraft({"A|B C ", "D E F ", "G H I "})).puzzle));
}

TEST(BarredGrid, TheCursorSquaresCluesFollowTheBars) {
  // 2 Across is B C; A has no across word, and B no down word.
  const Puzzle puzzle = *Puzzle::make(barredDraft({"A|B_C ", "D E F ", "G H|I "})).puzzle;
  struct Case {
    int row, column;
    int across, down;  // word indices, 0 for none
  };
  const Case cases[] = {{0, 0, 0, 1}, {0, 1, 1, 0}, {0, 2, 1, 2}, {1, 1, 2, 3}, {2, 1, 3, 3}, {2, 2, 0, 2}};
  for (const Case& c : cases) {
    GameState state(puzzle.whiteSquares());
    state.cursorCell = puzzle.cellAt(c.row, c.column);
    ASSERT_TRUE(locateCursor(state, puzzle, true));
    EXPECT_EQ(state.acrossIndex, c.across) << c.row << "," << c.column;
    EXPECT_EQ(state.downIndex, c.down) << c.row << "," << c.column;
  }
  // Arrow keys cross bars as they cross the lines between squares.
  EXPECT_EQ(cellRightOf(puzzle, puzzle.cellAt(0, 0)), puzzle.cellAt(0, 1));
  EXPECT_EQ(cellBelow(puzzle, puzzle.cellAt(0, 1)), puzzle.cellAt(1, 1));
}

}  // namespace
}  // namespace vanto
