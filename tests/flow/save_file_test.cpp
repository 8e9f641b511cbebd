// The saved-game file's bytes: the exact format written, and the forgiving
// reading of damaged or foreign files.
#include "flow/save_file.h"

#include <gtest/gtest.h>
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

TEST(SaveFileFormat, WritesLettersEmptySquaresAndTheCursorLine) {
  GameState state{puzzle14::kWhiteSquares};
  // Cells count from 1 and bytes from 0, so cell n is written at byte n - 1: cell 1 lands in
  // bytes[0] and cell 125 in bytes[124].
  state.cellEntries[1] = CellEntry::of('M');
  state.cellEntries[125] = CellEntry::of('S');
  struct Case {
    int cursor;
    std::string line2;
  };
  // The cursor number stands between single spaces and is not padded, so the second line, and with
  // it the whole file, grows with the number of digits.
  for (const Case& c : {Case{125, " 125 \r\n"}, Case{9, " 9 \r\n"}, Case{57, " 57 \r\n"}, Case{1, " 1 \r\n"}}) {
    state.cursorCell = c.cursor;
    const std::string bytes = formatSaveFile(state);
    // 127 is the 125 squares plus CR LF. Cursor 9 adds five bytes for a file of 132, cursor 125
    // adds seven for 134. This has to hold before the fixed positions below are read.
    ASSERT_EQ(bytes.size(), 127 + c.line2.size());
    EXPECT_EQ(bytes[0], 'M');
    EXPECT_EQ(bytes[1], kEmptySquareByte);
    EXPECT_EQ(bytes[124], 'S');
    EXPECT_EQ(bytes.substr(125, 2), "\r\n");
    EXPECT_EQ(bytes.substr(127), c.line2);
  }
}

TEST(SaveFileFormat, ReadsBackWhatItWrote) {
  GameState state{puzzle14::kWhiteSquares};
  // Every third cell is filled from cell 1, so cell 2 stays empty and both kinds of square make
  // the round trip. The remainder keeps the letter within A to Z; cell 1 gets 'B'.
  for (int cell = 1; cell <= puzzle14::kWhiteSquares; cell += 3)
    state.cellEntries[cell] = CellEntry::of(char('A' + cell % 26));
  state.cursorCell = 88;
  const SaveFileContents contents = parseSaveFile(formatSaveFile(state));
  EXPECT_EQ(contents.cursorCell, 88);
  ASSERT_EQ(contents.squares.size(), 125u);
  EXPECT_EQ(contents.squares[0], 'B');
  EXPECT_EQ(contents.squares[1], kEmptySquareByte);
}

TEST(SaveFileReading, DamagedAndForeignFilesGiveSafeValues) {
  const std::string full(125, kEmptySquareByte);
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t squares;
    int cursor;
  };
  const Case cases[] = {
      {"empty file", "", 0, 1},
      {"short line 1, no line 2", "HELLO", 5, 1},
      {"short line 1", "HELLO\r\n 9 \r\n", 5, 9},
      {"long line 1 is cut at 125", std::string(200, 'A') + "\r\n 7 \r\n", 125, 7},
      {"missing cursor line", full + "\r\n", 125, 1},
      {"non-numeric cursor", full + "\r\n abc \r\n", 125, 1},
      {"cursor 0", full + "\r\n 0 \r\n", 125, 1},
      {"cursor 126", full + "\r\n 126 \r\n", 125, 1},
      {"negative cursor", full + "\r\n-5 \r\n", 125, 1},
      {"huge cursor", full + "\r\n 99999999999 \r\n", 125, 1},
      {"cursor followed by junk", full + "\r\n 12x\r\n", 125, 1},
      {"CR without LF", full + "\r 33 \r\n", 125, 33},
  };
  for (const Case& c : cases) {
    const SaveFileContents contents = parseSaveFile(c.bytes);
    EXPECT_EQ(contents.squares.size(), c.squares) << c.name;
    EXPECT_EQ(contents.cursorCell, c.cursor) << c.name;
  }
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

// A game with squares holding several letters (only puzzles read from files
// have rebus squares): their first letters in line 1, all of them in line 3,
// read back into those squares; a line 3 that does not fit is passed over.
TEST(SaveFileRebus, SquaresOfSeveralLettersGoInALineOfTheirOwn) {
  GameState state(6);
  state.cellEntries[2] = CellEntry::ofLetters("STAR");
  state.cellEntries[3] = CellEntry::of('Q');
  state.cellEntries[6] = CellEntry::ofLetters("MOON");
  state.cursorCell = 3;
  const std::string bytes = formatSaveFile(state);
  // Squares 1, 4 and 5 are empty. Q is a single letter, so square 3 has no item in the rebus line.
  // A letter from A to F straight after \xFF in this literal would be read as part of the escape.
  EXPECT_EQ(bytes, "\xFFSQ\xFF\xFFM\r\n 3 \r\nrebus: 2=STAR 6=MOON\r\n");
  const SaveFileContents contents = parseSaveFile(bytes, 6);
  EXPECT_EQ(contents.rebusEntries, (std::vector<std::pair<CellIndex, std::string>>{{2, "STAR"}, {6, "MOON"}}));
  // Each item is judged by itself. 0 and 7 lie outside squares 1 to 6, x is no number and the bare
  // 2 has no letters, yet reading goes on to 2=BC. The result keeps the file's order, 3 before 2.
  EXPECT_EQ(parseSaveFile("AB\r\n 1 \r\nrebus: 0=XY 3=Z x=Y 2 7=AB 2=BC\r\n", 6).rebusEntries,
            (std::vector<std::pair<CellIndex, std::string>>{{3, "Z"}, {2, "BC"}}));
  EXPECT_TRUE(parseSaveFile("AB\r\n 1 \r\nnot rebus\r\n", 6).rebusEntries.empty());
}

}  // namespace
}  // namespace vanto
