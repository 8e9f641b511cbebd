// Making a puzzle value: numbering from the pattern, the words through each
// square, and the drafts that make no puzzle.
#include "puzzle/puzzle.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vanto {
namespace {

// '#' a block, a capital a white square's solution.
PuzzleDraft draftOf(std::initializer_list<std::string_view> rows) {
  // The first row sets the width, so there must be at least one row, and all rows need the same
  // length for the squares to fill width times height.
  PuzzleDraft draft;
  draft.height = static_cast<int>(rows.size());
  draft.width = static_cast<int>(rows.begin()->size());
  for (std::string_view row : rows) {
    for (char c : row) {
      PuzzleSquare square;
      square.block = c == '#';
      if (!square.block) square.solution = std::string(1, c);
      draft.squares.push_back(square);
    }
  }
  return draft;
}

TEST(Puzzle, NumbersWordStartsInReadingOrder) {
  const auto made = Puzzle::make(draftOf({"#CAT", "HORN", "ARE#", "MET#"}));
  ASSERT_TRUE(made.puzzle) << made.reason;
  const Puzzle& puzzle = *made.puzzle;
  EXPECT_EQ(puzzle.whiteSquares(), 13);
  // A square is numbered when a word starts there in either direction. C at row 0, column 1 begins
  // both CAT and CORE and uses the single number 1; A in column 2 begins only a down word. Zero
  // means no number.
  const int expected[4][4] = {{0, 1, 2, 3}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 0, 0}};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) EXPECT_EQ(puzzle.numberAt(row, column), expected[row][column]);
  // The fields are direction, clue number, row, column and length.
  const std::vector<PuzzleWord> across = {{Direction::across, 1, 0, 1, 3},
                                          {Direction::across, 4, 1, 0, 4},
                                          {Direction::across, 5, 2, 0, 3},
                                          {Direction::across, 6, 3, 0, 3}};
  // 3 Down is only T and N above a block: two squares already make a word.
  const std::vector<PuzzleWord> down = {{Direction::down, 1, 0, 1, 4},
                                        {Direction::down, 2, 0, 2, 4},
                                        {Direction::down, 3, 0, 3, 2},
                                        {Direction::down, 4, 1, 0, 3}};
  EXPECT_EQ(puzzle.words(Direction::across), across);
  EXPECT_EQ(puzzle.words(Direction::down), down);
  // "N" at row 1, column 3: 4 Across and 3 Down.
  const int cell = puzzle.cellAt(1, 3);
  // Cells count white squares from 1 in reading order: row 0 has three, so row 1 runs from 4 to 7.
  EXPECT_EQ(cell, 7);
  EXPECT_EQ(puzzle.rowOf(cell), 1);
  EXPECT_EQ(puzzle.columnOf(cell), 3);
  // Word indices count from 1 and are not clue numbers: 4 Across is the second across word, hence
  // 2.
  EXPECT_EQ(puzzle.wordIndexAt(Direction::across, cell), 2);
  EXPECT_EQ(puzzle.wordIndexAt(Direction::down, cell), 3);
  // A block has no cell number and gives 0, which is why the numbering starts at 1.
  EXPECT_EQ(puzzle.cellAt(0, 0), 0);
}

TEST(Puzzle, RefusesWhatIsNoGrid) {
  struct Case {
    const char* name;
    PuzzleDraft draft;
  };
  PuzzleDraft noLetter = draftOf({"ABC", "DEF", "GHI"});
  // Square 4 is the centre of the 3x3 grid; clearing its letter leaves a white square without a
  // solution, not a block.
  noLetter.squares[4].solution.clear();
  PuzzleDraft lowerCase = draftOf({"ABC", "DEF", "GHI"});
  lowerCase.squares[0].solution = "a";
  PuzzleDraft missingSquare = draftOf({"ABC", "DEF", "GHI"});
  missingSquare.squares.pop_back();
  const Case cases[] = {
      {"all blocks", draftOf({"###", "###", "###"})},
      {"a square without a letter", noLetter},
      {"a square not in capitals", lowerCase},
      {"too few squares", missingSquare},
      {"no squares at all, not even a width", PuzzleDraft{}},
  };
  for (const Case& c : cases) {
    const auto made = Puzzle::make(c.draft);
    EXPECT_FALSE(made.puzzle) << c.name;
    // A refusal must always say why, whatever the fault was.
    EXPECT_FALSE(made.reason.empty()) << c.name;
  }
}

TEST(Puzzle, KeepsRebusCirclesAndCluesInNumberOrder) {
  PuzzleDraft draft = draftOf({"ABC", "DEF", "GHI"});
  draft.squares[4].solution = "STAR";
  draft.squares[0].circled = true;
  // Given out of order: the puzzle must sort them, so that the front clue is number 1 although it
  // was listed second.
  draft.down = {{2, "second"}, {1, "first"}, {3, "third"}};
  const auto made = Puzzle::make(draft);
  ASSERT_TRUE(made.puzzle) << made.reason;
  EXPECT_EQ(made.puzzle->square(1, 1).solution, "STAR");
  EXPECT_TRUE(made.puzzle->square(0, 0).circled);
  EXPECT_EQ(made.puzzle->clues(Direction::down).front().text, "first");
  // clue() looks up by clue number, not by position, and a number without a clue gives an empty
  // text.
  EXPECT_EQ(made.puzzle->clue(Direction::down, 3), "third");
  EXPECT_EQ(made.puzzle->clue(Direction::across, 9), "");
}

}  // namespace
}  // namespace vanto
