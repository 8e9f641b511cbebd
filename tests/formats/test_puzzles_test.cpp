// The test puzzles of tests/data/puzzles: each is written in all four
// formats, and every copy opens to the same puzzle; writing what was read
// gives the file back byte for byte, in every format.
#include <gtest/gtest.h>

#include "formats/puzzle_file.h"
#include "hosts/formats/export_file.h"
#include "puzzle/completion.h"
#include "puzzle_files.h"

namespace vanto {
namespace {

using testing::kPuzzleFolder;
using testing::openedCleanly;
using testing::puzzleBytes;

// Opens sample files from the puzzle folder, compares the resulting puzzles, and writes them out
// again to compare bytes. Most tests take one path: file bytes to a `Puzzle` through `openPuzzle`
// or `openedCleanly`, then back to bytes through `puzzleFile`. The later tests look at fixed
// contents, raw bytes, a locked solution, reported losses and a large grid. Tests share only the
// two constant tables and read their own files, so they can run in any order.
constexpr const char* kPuzzles[] = {"hearth-square", "cafe-corners", "grand-stroll"};

struct Ending {
  const char* text;
  PuzzleFormat format;
};
// Joined to each name in `kPuzzles` to form a file name, so a new name there needs a stored file
// for all four endings.
constexpr Ending kEndings[] = {
    {".puz", PuzzleFormat::puz}, {".ipuz", PuzzleFormat::ipuz}, {".jpz", PuzzleFormat::jpz}, {".xd", PuzzleFormat::xd}};

// The .xd copy is the reference the others are compared with. `puzzleFormatOf` gets bytes without
// a name, so the format has to be recognised from the content.
TEST(TestPuzzles, EveryFormatOpensToTheSamePuzzle) {
  for (const char* name : kPuzzles) {
    const std::string base = name;
    const OpenedPuzzle first = openPuzzle(puzzleBytes(base + ".xd"));
    // An assertion, because `*first.puzzle` is dereferenced below; a failure ends the test before
    // the remaining names are tried.
    ASSERT_TRUE(first.puzzle) << base << ": " << first.reason;
    for (const Ending& ending : kEndings) {
      const std::string file = base + ending.text;
      EXPECT_EQ(puzzleFormatOf(puzzleBytes(file)), ending.format) << file;
      EXPECT_EQ(openedCleanly(file), *first.puzzle) << file;
    }
  }
  // These extra .jpz copies stay out of the tables, so the writer is not required to reproduce
  // their bytes.
  EXPECT_EQ(openedCleanly("cafe-corners-zipped.jpz"), openedCleanly("cafe-corners.xd"));
  EXPECT_EQ(openedCleanly("hearth-square-stored.jpz"), openedCleanly("hearth-square.xd"));
}

// One puzzle, read from .ipuz, is written in every format, so the .puz bytes must come out right
// from a puzzle that never was a .puz. A writer change that alters only layout fails here too,
// even if the result still reads back equal.
TEST(TestPuzzles, WritingWhatWasReadGivesTheFileBack) {
  for (const char* name : kPuzzles) {
    const Puzzle puzzle = openedCleanly(std::string(name) + ".ipuz");
    for (const Ending& ending : kEndings) {
      const std::string file = std::string(name) + ending.text;
      // Comparing inside `EXPECT_TRUE` keeps whole file contents out of the failure message, which
      // then names just the file.
      EXPECT_TRUE(puzzleFile(puzzle, ending.format) == puzzleBytes(file)) << file;
    }
  }
}

// Literal expectations catch a mistake that all formats share, which comparing copies with each
// other would miss. Each puzzle is read from a different format.
TEST(TestPuzzles, HoldWhatTheyAreMadeToTest) {
  const Puzzle small = openedCleanly("hearth-square.puz");
  EXPECT_EQ(small.width(), 5);
  EXPECT_EQ(small.words(Direction::across).size(), 5u);
  EXPECT_EQ(small.clue(Direction::down, 1), "It \u201cis where the home is,\u201d some say");
  EXPECT_EQ(small.text().copyright, "\u00a9 2026 Mira Lindqvist");

  const Puzzle middle = openedCleanly("cafe-corners.jpz");
  EXPECT_EQ(middle.width(), 15);
  EXPECT_EQ(middle.text().title, "Caf\u00e9 Corners");
  int circles = 0;
  std::vector<std::string> rebus;
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 15; ++column) {
      circles += middle.square(row, column).circled;
      if (middle.square(row, column).solution.size() > 1) rebus.push_back(middle.square(row, column).solution);
    }
  }
  EXPECT_EQ(circles, 7);
  // The scan goes row by row, so the order counts as well: MOON has to come before STAR in the
  // grid.
  EXPECT_EQ(rebus, (std::vector<std::string>{"MOON", "STAR"}));
  EXPECT_EQ(middle.clue(Direction::down, 1), "Salt & pepper\u2019s partner");

  const Puzzle large = openedCleanly("grand-stroll.xd");
  EXPECT_EQ(large.width(), 21);
  EXPECT_EQ(large.height(), 21);
  EXPECT_EQ(large.text().title, "A Grand Stroll through \u0141\u00f3d\u017a");
}

TEST(TestPuzzles, BinaryFilesKeepTheirCodePage) {
  // Windows-1252 where every character has a byte there (é is 0xE9, ’ 0x92);
  // UTF-8 in a version 2.0 file where one has not (Ł).
  const std::string middle = puzzleBytes("cafe-corners.puz");
  // The explicit length 4 keeps the closing NUL; without it the string would end at three
  // characters and never equal the four bytes taken from the file.
  EXPECT_EQ(middle.substr(0x18, 4), std::string("1.3\0", 4));
  EXPECT_NE(middle.find("Caf\xE9 Corners"), std::string::npos);
  EXPECT_NE(middle.find("pepper\x92s"), std::string::npos);
  const std::string large = puzzleBytes("grand-stroll.puz");
  EXPECT_EQ(large.substr(0x18, 4), std::string("2.0\0", 4));
  // The literal is split because a hex escape takes in every hex digit after it, and `d` is one:
  // unsplit, `\xB3d` would be a single escape.
  EXPECT_NE(large.find("\xC5\x81\xC3\xB3"
                       "d\xC5\xBA"),
            std::string::npos);
}

// Fills the white squares of `played` with the solution letters of `solved`. Cells count from 1,
// and positions come from `played`, so both puzzles need the same shape. Taking two puzzles lets
// the plain answer be entered into the locked grid.
GameState stateOf(const Puzzle& solved, const Puzzle& played) {
  GameState state(played.whiteSquares());
  for (CellIndex cell = 1; cell <= played.whiteSquares(); ++cell)
    state.cellEntries[cell] = CellEntry::ofLetters(solved.square(played.rowOf(cell), played.columnOf(cell)).solution);
  return state;
}

// A locked solution opens as the file holds it, its key not looked for; a
// full grid is checked against the letters the key gives back. Written as
// .puz it stays locked; the other formats cannot hold it.
TEST(TestPuzzles, ALockedSolutionOpensLockedAndChecksAFullGrid) {
  const OpenedPuzzle locked = openPuzzle(puzzleBytes("hearth-square-locked.puz"));
  ASSERT_TRUE(locked.puzzle) << locked.reason;
  EXPECT_TRUE(locked.puzzle->solutionLocked());
  EXPECT_TRUE(locked.warnings.empty());
  const Puzzle plain = openedCleanly("hearth-square.puz");
  int scrambled = 0;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const PuzzleSquare& square = locked.puzzle->square(row, column);
      EXPECT_EQ(square.block, plain.square(row, column).block) << row << "," << column;
      // Only blocks must match square by square; a scrambled letter may happen to equal the plain
      // one, so the differences are counted and one is enough.
      scrambled += square.solution != plain.square(row, column).solution;
    }
  }
  EXPECT_GT(scrambled, 0);  // the letters stay scrambled in play
  GameState state = stateOf(plain, *locked.puzzle);
  EXPECT_TRUE(gridSolved(*locked.puzzle, state));
  // Picks a letter sure to differ from the right one: A becomes Z, while Z becomes Y.
  state.cellEntries[3] = CellEntry::of(state.cellEntries[3].letter() == 'Z' ? 'Y' : 'Z');
  EXPECT_FALSE(gridSolved(*locked.puzzle, state));
  // Entering the scrambled letters as they stand must not count as solving, which a plain
  // comparison with the stored squares would allow.
  EXPECT_FALSE(gridSolved(*locked.puzzle, stateOf(*locked.puzzle, *locked.puzzle)));

  const std::string written = puzzleFile(*locked.puzzle, PuzzleFormat::puz);
  EXPECT_TRUE(written == puzzleBytes("hearth-square-locked.puz"));
  const OpenedPuzzle again = openPuzzle(written);
  ASSERT_TRUE(again.puzzle) << again.reason;
  EXPECT_EQ(*again.puzzle, *locked.puzzle);
  // The reopened copy must still accept the plain answer, so writing has to keep what the check
  // relies on.
  EXPECT_TRUE(gridSolved(*again.puzzle, stateOf(plain, *again.puzzle)));
  EXPECT_EQ(lockedExportRefusal(*locked.puzzle, PuzzleFormat::xd),
            "the puzzle's solution is scrambled, and only a .puz file can hold it so");
  EXPECT_EQ(lockedExportRefusal(*locked.puzzle, PuzzleFormat::puz), "");
}

TEST(TestPuzzles, WritersSayWhatTheirFormatCannotCarry) {
  for (const Ending& ending : kEndings)
    EXPECT_TRUE(writingLosses(openedCleanly("cafe-corners.xd"), ending.format).empty());
  PuzzleDraft draft = draftOf(openedCleanly("cafe-corners.xd"));
  draft.words.date = "2026-12-25";
  draft.squares[2].shaded = true;  // a white square of the top row
  draft.squares[0].omitted = true;
  const Puzzle changed = *Puzzle::make(draft).puzzle;
  // The order of the messages is part of the expectation: the date is changed first in the draft
  // but reported last.
  EXPECT_EQ(writingLosses(changed, PuzzleFormat::puz),
            (std::vector<std::string>{"its squares outside the grid's shape (written as blocks)", "its shaded squares",
                                      "its date"}));
  EXPECT_EQ(writingLosses(changed, PuzzleFormat::xd),
            std::vector<std::string>{"its shaded squares (it has circled ones)"});
  EXPECT_TRUE(writingLosses(changed, PuzzleFormat::ipuz).empty());
  EXPECT_TRUE(writingLosses(changed, PuzzleFormat::jpz).empty());
}

// A grid larger than the play screen shows converts to every format and back,
// and is refused for play with the reason the player reads.
TEST(TestPuzzles, AGridLargerThanThePlayScreenConvertsToEveryFormat) {
  // This puzzle is stored here only as .ipuz, so just that format is compared byte for byte; the
  // others are written, reopened and compared as puzzles.
  const std::string bytes = puzzleBytes("oversize/broad-meadow.ipuz");
  const OpenedPuzzle read = openPuzzle(bytes);
  ASSERT_TRUE(read.puzzle) << read.reason;
  EXPECT_EQ(read.puzzle->width(), 25);
  EXPECT_EQ(read.puzzle->height(), 25);
  EXPECT_TRUE(puzzleFile(*read.puzzle, PuzzleFormat::ipuz) == bytes);
  for (const Ending& ending : kEndings) {
    EXPECT_TRUE(writingLosses(*read.puzzle, ending.format).empty()) << ending.text;
    const OpenedPuzzle again = openPuzzle(puzzleFile(*read.puzzle, ending.format));
    ASSERT_TRUE(again.puzzle) << ending.text << ": " << again.reason;
    EXPECT_EQ(*again.puzzle, *read.puzzle) << ending.text;
  }
  // The same bytes that `openPuzzle` accepted are refused here, since 25 exceeds the limit of 21;
  // the size limit belongs to opening for play, not to reading.
  const OpenedPuzzle played = openPuzzleToPlay(bytes);
  EXPECT_FALSE(played.puzzle);
  EXPECT_EQ(played.reason, "its grid is 25x25, and grids from 3x3 to 21x21 can be played");
}

}  // namespace
}  // namespace vanto
