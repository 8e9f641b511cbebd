// Which grids are played, and the questions a made puzzle answers about its
// draft and its words. A puzzle of any size is made; the screen's sizes are
// a separate rule, worded for the player.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/play_size.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_draft.h"

namespace vanto {
namespace {

// A grid of letters without blocks: every row and column one word.
Puzzle openGrid(int width, int height) {
  PuzzleDraft draft;
  draft.width = width;
  draft.height = height;
  for (int k = 0; k < width * height; ++k) {
    PuzzleSquare square;
    square.solution = std::string(1, static_cast<char>('A' + k % 26));
    draft.squares.push_back(square);
  }
  Puzzle::Made made = Puzzle::make(std::move(draft));
  EXPECT_TRUE(made.puzzle) << width << "x" << height << ": " << made.reason;
  return std::move(*made.puzzle);
}

TEST(PlaySize, TheScreenPlaysThreeToTwentyOneSquaresASide) {
  struct Case {
    int width;
    int height;
    const char* refusal;
  };
  const Case cases[] = {
      {3, 3, ""},
      {21, 21, ""},
      {3, 21, ""},
      {2, 2, "its grid is 2x2, and grids from 3x3 to 21x21 can be played"},
      {2, 5, "its grid is 2x5, and grids from 3x3 to 21x21 can be played"},
      {22, 21, "its grid is 22x21, and grids from 3x3 to 21x21 can be played"},
      {21, 22, "its grid is 21x22, and grids from 3x3 to 21x21 can be played"},
      {25, 25, "its grid is 25x25, and grids from 3x3 to 21x21 can be played"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(playRefusal(openGrid(c.width, c.height)), c.refusal) << c.width << "x" << c.height;
}

TEST(PuzzleDraft, ADraftOfAPuzzleMakesItAgain) {
  PuzzleDraft draft;
  draft.width = 4;
  draft.height = 3;
  for (const char c : std::string("STAR#OAK#ELM")) {
    PuzzleSquare square;
    square.block = c == '#';
    if (!square.block) square.solution = std::string(1, c);
    draft.squares.push_back(square);
  }
  draft.squares[0].solution = "ST";  // a rebus square
  draft.squares[1].circled = true;
  draft.across = {{1, "Shining"}, {5, "Tree"}, {6, "Another tree"}};
  draft.words.title = "Trees";
  draft.solutionLocked = true;
  const Puzzle puzzle = *Puzzle::make(draft).puzzle;
  EXPECT_EQ(*Puzzle::make(draftOf(puzzle)).puzzle, puzzle);
  EXPECT_TRUE(draftOf(puzzle).solutionLocked);

  EXPECT_EQ(answerOf(puzzle, Direction::across, 1), "STTAR");
  EXPECT_EQ(answerOf(puzzle, Direction::down, 2), "TOE");
  EXPECT_EQ(answerOf(puzzle, Direction::down, 1), "");  // 1 is only an across word
  EXPECT_EQ(answerOf(puzzle, Direction::across, 9), "");
}

}  // namespace
}  // namespace vanto
