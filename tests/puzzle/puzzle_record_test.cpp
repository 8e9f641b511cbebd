// Records read back what they were written from, bars, marks, labels and
// texts with any bytes included, and a damaged record is refused with its
// reason, never read past its end.
#include "puzzle/puzzle_record.h"

#include <gtest/gtest.h>

#include "puzzle/puzzle_draft.h"

namespace vanto {
namespace {

// A 3x3 ring round a block, with every mark there is and texts that hold the
// record's own separators.
Puzzle markedPuzzle() {
  PuzzleDraft draft;
  draft.width = 3;
  draft.height = 3;
  // Square 0 gets two letters, and the others one each from 'C' + k, so square 1 is D and square 8
  // is K. Circle, shading and bar sit on different squares, so a reader that mixes them up cannot
  // give back an equal puzzle.
  for (int k = 0; k < 9; ++k) {
    PuzzleSquare square;
    square.solution = k == 0 ? "AB" : std::string(1, static_cast<char>('C' + k));
    square.circled = k == 1;
    square.shaded = k == 2;
    square.barRight = k == 3;
    draft.squares.push_back(square);
  }
  // Square 4 is the centre. It is replaced by a fresh square before it becomes a block, which
  // drops the letter G the loop gave it.
  draft.squares[4] = PuzzleSquare();
  draft.squares[4].block = true;
  draft.squares[8].omitted = true;
  // "3:" inside a clue looks like the record's own length prefix, and the line breaks look like
  // its line ends. Such texts come back whole only if the reader goes by the stated length and
  // does not search for a separator.
  draft.across = {{1, "Two\nlines: 3:x", "1-A"}, {4, ""}, {6, "Caf\u00e9"}};
  draft.down = {{1, "Down one"}, {2, "\t\r\n"}, {3, "Third"}};
  draft.words = {"Ring 1:", "An author", "\u00a9 2026", "A press", "May 1", "Notes\n\nwith lines"};
  draft.acrossName = "Orizzontali";
  draft.downName = "Verticali";
  draft.solutionLocked = true;
  draft.lockedLetterSum = 0xbeef;
  draft.diagramless = true;
  // The result is dereferenced without a check, so any change to this draft must leave one that
  // Puzzle::make accepts.
  return *Puzzle::make(draft).puzzle;
}

TEST(PuzzleRecord, ReadsBackWhatItWasWrittenFrom) {
  const Puzzle puzzle = markedPuzzle();
  const std::string record = puzzleRecord(puzzle);
  EXPECT_TRUE(record.starts_with(kPuzzleRecordMagic));
  const RecordReading read = readPuzzleRecord(record);
  ASSERT_TRUE(read.puzzle) << read.reason;
  EXPECT_EQ(*read.puzzle, puzzle);
  // These fields are also read one by one, so they are covered even if the comparison of whole
  // puzzles should pass over one.
  EXPECT_EQ(read.puzzle->lockedSolution().letterSum(), 0xbeef);
  EXPECT_TRUE(read.puzzle->diagramless());
  EXPECT_EQ(read.puzzle->clues(Direction::across)[0].label, "1-A");
}

TEST(PuzzleRecord, EveryCutOfARecordIsRefused) {
  const std::string record = puzzleRecord(markedPuzzle());
  // Runs from the empty string to the record short of its last byte. The full record is left out,
  // being the one length that must be accepted.
  for (std::size_t size = 0; size < record.size(); ++size) {
    const RecordReading read = readPuzzleRecord(record.substr(0, size));
    EXPECT_FALSE(read.puzzle) << size;
    EXPECT_FALSE(read.reason.empty()) << size;
  }
}

TEST(PuzzleRecord, DamagedRecordsAreRefusedWithTheirReason) {
  const std::string magic(kPuzzleRecordMagic);
  const std::string good = puzzleRecord(markedPuzzle());
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // Two clue counts of zero, then eight empty texts, each a length, a colon and a line end. It
  // completes a record whose grid comes before it; substr(4) drops the two counts for a case that
  // writes its own.
  const std::string tail = "0\n0\n" + std::string("0:\n0:\n0:\n0:\n0:\n0:\n0:\n0:\n");
  const std::string damaged = "its puzzle record is damaged: ";
  // Each damaged case should reach the check it names before any other fails. In the clue case
  // "5:Clue" claims five bytes for four letters, so the line end is taken as the fifth and the '0'
  // after it stands where the line end should be.
  const Case cases[] = {
      {"", "it is not a vanto14 puzzle record"},
      {"PK\3\4", "it is not a vanto14 puzzle record"},
      {"vanto14 puzzle record 2\n1 1 0 0 0\n0\nA\n", "it is a puzzle record of another version of vanto14"},
      {magic + "1 1 0 0 0\n0\nA\n" + tail, ""},
      {magic + "1 1 0 0 0\n0\n[2:AB\n\n" + tail, ""},
      {magic + "1 1 0 0 0\n0\nA\n" + tail + "X", "it goes on past its end"},
      {magic + "0 1 0 0 0\n", "its first line is damaged"},
      {magic + "1 1 2 0 0\n", "a number in it is out of range"},
      {magic + "1 1 0 5 0\n0\nA\n", "its first line is damaged"},
      {magic + "1001 1 0 0 0\n", "a number in it is out of range"},
      {magic + "999 999 0 0 0\n0\nA\n", "it ends too soon"},
      {magic + "12345678901 1 0 0 0\n", "a number in it is damaged"},
      {magic + "1 1 0 0 0\n~\nA\n" + tail, "a square in it is damaged"},
      {magic + "1 2 0 0 0\n0\n0\nA\n" + tail, "a square in it is damaged"},
      {magic + "1 2 0 0 0\n00\nA\n" + tail, "a square in it is damaged"},
      {magic + "1 1 0 0 0\n0\nAB\n" + tail, "a line of its grid is damaged"},
      {magic + "1 1 0 0 0\n0\n[999999999:A\n" + tail, "it ends too soon"},
      {magic + "1 1 0 0 0\n0\n[2:A\n\n" + tail, "a line of its grid is damaged"},
      {magic + "1 1 0 0 0\n0\n[2:A\n", "it ends too soon"},
      {magic + "1 1 0 0 0\n0\nA\n999999999\n0\n", "its clues' count is damaged"},
      {magic + "1 1 0 0 0\n0\nA\n1\n1 0:\n5:Clue\n0\n" + tail.substr(4), "a text in it is damaged"},
      {magic + "1 1 0 0 0\n0\na\n" + tail, "a square's answer \"a\" has a character that vanto14 cannot play"},
      {magic + "1 1 0 0 0\n1\n\n" + tail, "its grid has no white square"},
      {good.substr(0, good.size() - 1) + "x", "a text in it is damaged"},
  };
  for (const Case& c : cases) {
    const RecordReading read = readPuzzleRecord(c.bytes);
    const std::string reason = c.reason;
    // Reasons that begin with "it is" reject the data as a record of this kind and come without
    // the prefix; the others say what is damaged and carry it. An empty reason marks a case that
    // must be read.
    EXPECT_EQ(read.reason, reason.empty() || reason.starts_with("it is") ? reason : damaged + reason) << c.bytes;
    EXPECT_EQ(read.puzzle.has_value(), read.reason.empty()) << c.bytes;
  }
}

}  // namespace
}  // namespace vanto
