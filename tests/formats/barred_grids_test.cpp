// Barred and diagramless grids in the files: the test puzzles of
// tests/data/puzzles/barred (.ipuz and .jpz, the formats that hold bars) and
// tests/data/puzzles/diagramless (.ipuz and .puz, the formats that mark it)
// open alike and are written back byte for byte; bars are read from each
// format's own marks, on any side of a square; .puz and .xd, which have no
// place for bars, are not written a barred grid.
#include <gtest/gtest.h>

#include "formats/puzzle_file.h"
#include "puzzle_files.h"

namespace vanto {
namespace {

using testing::kPuzzleFolder;
using testing::openedCleanly;
using testing::puzzleBytes;

// "0,2R 2,6B": each square's bars, row by row.
std::string barsText(const Puzzle& puzzle) {
  std::string text;
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      if (!square.barRight && !square.barBelow) continue;
      text += (text.empty() ? "" : " ") + std::to_string(row) + "," + std::to_string(column) +
              (square.barRight ? "R" : "") + (square.barBelow ? "B" : "");
    }
  }
  return text;
}

std::string answers(const Puzzle& puzzle, Direction direction) {
  std::string text;
  for (const PuzzleWord& word : puzzle.words(direction))
    text += (text.empty() ? "" : " ") + std::to_string(word.number) + answerOf(puzzle, direction, word.number);
  return text;
}

TEST(BarredGrids, TheTestPuzzleOpensAlikeFromBothFormatsAndIsWrittenBack) {
  const Puzzle puzzle = openedCleanly("barred/between-bars.ipuz");
  EXPECT_EQ(openedCleanly("barred/between-bars.jpz"), puzzle);
  EXPECT_EQ(barsText(puzzle), "0,2R 2,6B 3,0B 4,2R 6,3R");
  EXPECT_EQ(answers(puzzle, Direction::across), "1OAF 3USES 6ZEROING 8EGO 9RENT 10DUSK 11SUM");
  EXPECT_EQ(answers(puzzle, Direction::down), "1OOZE 2FURROWS 4SHIVERS 5SAG 7ATOM 8END");
  EXPECT_TRUE(puzzleFile(puzzle, PuzzleFormat::ipuz) == puzzleBytes("barred/between-bars.ipuz"));
  EXPECT_TRUE(puzzleFile(puzzle, PuzzleFormat::jpz) == puzzleBytes("barred/between-bars.jpz"));
  EXPECT_EQ(barredExportRefusal(puzzle, PuzzleFormat::ipuz), "");
  EXPECT_EQ(barredExportRefusal(puzzle, PuzzleFormat::jpz), "");
  for (const PuzzleFormat format : {PuzzleFormat::puz, PuzzleFormat::xd})
    EXPECT_EQ(barredExportRefusal(puzzle, format),
              "the puzzle's grid has bars, which divide its words, and only .ipuz and .jpz files can hold them");
  EXPECT_EQ(barredExportRefusal(openedCleanly("hearth-square.ipuz"), PuzzleFormat::puz), "");
}

// A 3x3 grid without blocks, its top-left square's sides barred as given.
std::string ipuzWithBars(const std::string& sides) {
  return R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
  "dimensions": {"width": 3, "height": 3}, "styles": {"walled": {"barred": "B"}},
  "puzzle": [[1, 2, 3], [4, {"cell": 0, "style": {"barred": ")" +
         sides + R"("}}, 0], [5, 0, {"cell": 0, "style": "walled"}]],
  "solution": [["A", "B", "C"], ["D", "E", "F"], ["G", "H", "I"]], "clues": {}})";
}

std::string jpzWithBars(const std::string& attributes) {
  std::string cells;
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 3; ++x)
      cells += "<cell x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" solution=\"A\"" +
               (x == 2 && y == 2 ? " " + attributes : std::string()) + "/>";
  return "<rectangular-puzzle><crossword><grid width=\"3\" height=\"3\">" + cells +
         "</grid></crossword></rectangular-puzzle>";
}

TEST(BarredGrids, EachFormatsBarsAreReadOnEverySide) {
  // The middle square's bars; a bar on its top or left side is the
  // neighbour's lower or right one. In ipuz the corner square's named style
  // adds a bar below it, on the grid's edge, which divides nothing.
  struct Case {
    std::string file;
    const char* bars;
  };
  const Case cases[] = {
      {ipuzWithBars("R"), "1,1R"},
      {ipuzWithBars("TL"), "0,1B 1,0R"},
      {ipuzWithBars("bl"), "1,0R 1,1B"},
      {ipuzWithBars("TRBL"), "0,1B 1,0R 1,1RB"},
      {ipuzWithBars(""), ""},
      {jpzWithBars("right-bar=\"true\""), "1,1R"},
      {jpzWithBars("top-bar=\"true\" left-bar=\"true\""), "0,1B 1,0R"},
      {jpzWithBars("bottom-bar=\"1\" right-bar=\"false\""), "1,1B"},
  };
  for (const Case& c : cases) {
    const OpenedPuzzle result = openPuzzle(c.file);
    ASSERT_TRUE(result.puzzle) << c.file << ": " << result.reason;
    EXPECT_EQ(barsText(*result.puzzle), c.bars) << c.file;
  }
}

TEST(DiagramlessGrids, OpenWithTheirBlocksShownAndKeepTheirMark) {
  const Puzzle puzzle = openedCleanly("diagramless/find-the-blocks.ipuz");
  EXPECT_TRUE(puzzle.diagramless());
  EXPECT_EQ(openedCleanly("diagramless/find-the-blocks.puz"), puzzle);
  EXPECT_TRUE(puzzle.isBlock(0, 0));
  EXPECT_EQ(answers(puzzle, Direction::across), "1GUY 4WANED 6ALTAR 7DAISY 8SET");
  EXPECT_TRUE(puzzleFile(puzzle, PuzzleFormat::ipuz) == puzzleBytes("diagramless/find-the-blocks.ipuz"));
  EXPECT_TRUE(puzzleFile(puzzle, PuzzleFormat::puz) == puzzleBytes("diagramless/find-the-blocks.puz"));
  // .jpz and .xd have no mark for it: written, they open as plain crosswords.
  for (const PuzzleFormat format : {PuzzleFormat::jpz, PuzzleFormat::xd}) {
    EXPECT_EQ(writingLosses(puzzle, format),
              std::vector<std::string>{"its diagramless mark (it opens as a plain crossword)"});
    const OpenedPuzzle back = openPuzzle(puzzleFile(puzzle, format));
    ASSERT_TRUE(back.puzzle) << back.reason;
    EXPECT_FALSE(back.puzzle->diagramless());
  }
  EXPECT_TRUE(writingLosses(puzzle, PuzzleFormat::ipuz).empty());
  EXPECT_TRUE(writingLosses(puzzle, PuzzleFormat::puz).empty());
  EXPECT_FALSE(openedCleanly("hearth-square.puz").diagramless());
}

}  // namespace
}  // namespace vanto
