// The letters and the clue numbers of a laid-out grid never meet, at every
// size a file's grid can have: a grid of every side from 3 to 21 with every
// square numbered (three-digit numbers of the widest digits among them) and
// lettered (capitals, digits, signs and rebus entries) is drawn twice, the
// numbers alone and the letters alone, and no pixel is ink in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/clue_labels.h"
#include "art/grid_drawing.h"
#include "flow/key_loop.h"
#include "flow/program.h"
#include "puzzle/grid_layout.h"
#include "puzzle/play_size.h"

namespace vanto {
namespace {

Puzzle openGrid(int side) {
  PuzzleDraft draft;
  draft.width = side;
  draft.height = side;
  for (int k = 0; k < side * side; ++k) {
    PuzzleSquare square;
    square.solution = "A";
    draft.squares.push_back(square);
  }
  return *Puzzle::make(draft).puzzle;
}

// The entries, taken in turn: every capital, the widest digits and signs, and
// rebus entries of two and of more letters than fit.
std::vector<CellEntry> entries() {
  std::vector<CellEntry> all;
  for (char c = 'A'; c <= 'Z'; ++c) all.push_back(CellEntry::of(c));
  for (const char* text : {"8", "0", "$", "@", "%", "&", "MW", "STAR", "WMWMWM"})
    all.push_back(CellEntry::ofLetters(text));
  return all;
}

// Pixels that differ from the empty grid.
std::vector<bool> inkOf(const Surface& surface, const std::vector<std::uint8_t>& empty) {
  std::vector<bool> ink(empty.size());
  const auto pixels = surface.frame().pixels();
  for (std::size_t k = 0; k < empty.size(); ++k) ink[k] = pixels[k] != empty[k];
  return ink;
}

TEST(SquareLettering, LettersAndNumbersNeverShareAPixel) {
  const std::vector<CellEntry> lettering = entries();
  for (int side = kSmallestPlayedSide; side <= kLargestPlayedSide; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const Puzzle puzzle = openGrid(side);
    const GridGeometry grid = gridGeometry(puzzle);

    Console numbers;
    drawGrid(numbers.surface(), puzzle);
    const std::vector<std::uint8_t> empty(numbers.surface().frame().pixels().begin(),
                                          numbers.surface().frame().pixels().end());
    for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
      // The widest numbers a grid of this side can have.
      const int most = std::min(888, side * side);
      const int number = cell % 3 == 0 ? cell : cell % 3 == 1 ? most : std::min(188, most);
      drawNumberInSquare(numbers.surface(), grid, puzzle.rowOf(cell), puzzle.columnOf(cell), number);
    }

    Console letters;
    Program program(letters, puzzle, kLaidOutLook);
    fillLetterGlyphs(program.letterGlyphs);
    drawGrid(letters.surface(), puzzle);
    for (int pass = 0; pass < 2; ++pass) {  // each square with two of the entries in turn
      for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
        program.state.cursorCell = cell;
        program.state.cursorX = static_cast<std::int16_t>(anchorX(puzzle, cell));
        program.state.cursorY = static_cast<std::int16_t>(anchorY(puzzle, cell));
        const CellEntry entry = lettering[static_cast<std::size_t>(cell * (pass + 1)) % lettering.size()];
        drawLetter(program, entry);
      }
    }

    const std::vector<bool> numberInk = inkOf(numbers.surface(), empty);
    const std::vector<bool> letterInk = inkOf(letters.surface(), empty);
    int shared = 0;
    std::string first;
    for (std::size_t k = 0; k < empty.size(); ++k) {
      if (!numberInk[k] || !letterInk[k]) continue;
      if (shared++ == 0) first = "(" + std::to_string(k % kScreenWidth) + "," + std::to_string(k / kScreenWidth) + ")";
    }
    EXPECT_EQ(shared, 0) << "first at " << first;
  }
}

}  // namespace
}  // namespace vanto
