// The hand-written test puzzle of tests/data/puzzles/hand-written: one small
// crossword written in each format from the format's own layout, not by
// vanto14's writers (the .puz by make_puz.py there), so reading it shows the
// readers take what another program would write. Each copy opens, without a
// warning, to the puzzle the table below describes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "formats/puzzle_file.h"
#include "puzzle_files.h"

namespace vanto {
namespace {

// Opens one small crossword from a copy in each format and checks the result against the tables of
// squares, numbers and clues, then against the copy opened just before it. The tables are the
// measure for all the copies, so a change to the puzzle has to be made in them and in each file
// together. The last test walks the folder and fails on a file that neither the table of copies
// nor its short list of exceptions names.
std::string bytesOf(const std::string& name) { return testing::puzzleBytes("hand-written/" + name); }

struct Copy {
  const char* file;
  PuzzleFormat format;
};
// Both tests go by this table: a row added here is opened and compared, and its name is accepted
// in the folder.
constexpr Copy kCopies[] = {{"tuned-in.puz", PuzzleFormat::puz},
                            {"tuned-in.ipuz", PuzzleFormat::ipuz},
                            {"tuned-in.jpz", PuzzleFormat::jpz},
                            {"tuned-in.xd", PuzzleFormat::xd}};

// clang-format off
constexpr const char* kSolution[5][5] = {
    {"",  "D", "A",   "M", "E"},
    {"D", "O", "N",   "O", "R"},
    {"A", "N", "TEN", "N", "A"},
    {"M", "O", "N",   "K", "S"},
    {"E", "R", "A",   "S", ""},
};
// 0 is a square without a number. 1 and 5 each start an across and a down word, so both come twice
// in the clues.
constexpr int kNumbers[5][5] = {
    {0, 1, 2, 3, 4},
    {5, 0, 0, 0, 0},
    {6, 0, 0, 0, 0},
    {7, 0, 0, 0, 0},
    {8, 0, 0, 0, 0},
};
// clang-format on

struct ClueCase {
  Direction direction;
  int number;
  const char* text;
};
const ClueCase kClues[] = {
    {Direction::across, 1, "Title for a lady of merit"},
    {Direction::across, 5, "Giver at a blood drive"},
    {Direction::across, 6, "It catches the t\u00e9l\u00e9 on a roof"},
    {Direction::across, 7, "Men of the cloister"},
    {Direction::across, 8, "Long stretches of history"},
    {Direction::down, 1, "One who gives"},
    {Direction::down, 2, "An insect\u2019s feeler"},
    {Direction::down, 3, "They keep the abbey\u2019s hours"},
    {Direction::down, 4, "Ages"},
    {Direction::down, 5, "Pantomime\u2019s grande lady"},
};

TEST(HandWrittenPuzzle, EveryFormatOpensToThePuzzleItWasWrittenAs) {
  std::optional<Puzzle> first;
  for (const Copy& copy : kCopies) {
    const std::string bytes = bytesOf(copy.file);
    EXPECT_EQ(puzzleFormatOf(bytes), copy.format) << copy.file;
    const OpenedPuzzle opened = openPuzzle(bytes);
    // Stops the test here, since the puzzle is dereferenced below.
    ASSERT_TRUE(opened.puzzle) << copy.file << ": " << opened.reason;
    EXPECT_TRUE(opened.warnings.empty()) << copy.file << ": " << (opened.warnings.empty() ? "" : opened.warnings[0]);
    const Puzzle& puzzle = *opened.puzzle;
    ASSERT_EQ(puzzle.width(), 5) << copy.file;
    ASSERT_EQ(puzzle.height(), 5) << copy.file;
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 5; ++column) {
        const PuzzleSquare& square = puzzle.square(row, column);
        const std::string where = std::string(copy.file) + " " + std::to_string(row) + "," + std::to_string(column);
        EXPECT_EQ(square.block, kSolution[row][column][0] == '\0') << where;
        // The whole string is compared, so the middle square passes only if all of TEN is kept in
        // one square.
        EXPECT_EQ(square.solution, kSolution[row][column]) << where;
        EXPECT_EQ(square.circled, (row == 1 && column == 3) || (row == 3 && column == 1)) << where;
        EXPECT_EQ(puzzle.numberAt(row, column), kNumbers[row][column]) << where;
      }
    }
    // Row n holds the same letters as column n, so the letters can't show a reader that swaps
    // directions. The clues can: 1 across is the lady's title, 1 down the one who gives.
    for (const ClueCase& clue : kClues) EXPECT_EQ(puzzle.clue(clue.direction, clue.number), clue.text) << copy.file;
    // Looking up known clues would miss an extra one, so the total must be ten as well.
    EXPECT_EQ(puzzle.clues(Direction::across).size() + puzzle.clues(Direction::down).size(), std::size(kClues));
    EXPECT_EQ(puzzle.text().title, "Tuned In") << copy.file;
    EXPECT_EQ(puzzle.text().author, "Ines Varga") << copy.file;
    EXPECT_EQ(puzzle.text().copyright, "\u00a9 2026 Ines Varga") << copy.file;
    EXPECT_EQ(puzzle.text().notes, "Hand-written: the middle square holds TEN; two O\u2019s are circled.") << copy.file;
    if (first) {
      EXPECT_EQ(puzzle, *first) << copy.file;
    }
    // Replaced on each pass, so a copy is compared with the one before it; the first copy has
    // nothing to meet.
    first = puzzle;
  }
}

TEST(HandWrittenPuzzle, EveryFileInTheFolderIsInTheTable) {
  // sums.ipuz: digits and signs typed as answers (tests/hosts/solve_test).
  // any-order.ipuz: Across clues without numbers, shown in their box (tests/flow/clue_names_test).
  std::set<std::string> listed{"make_puz.py", "sums.ipuz", "any-order.ipuz"};
  for (const Copy& copy : kCopies) listed.insert(copy.file);
  // Looks one way only: a listed name that is absent from the folder does not fail here.
  for (const auto& entry : std::filesystem::directory_iterator(testing::kPuzzleFolder + "hand-written/"))
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
}

}  // namespace
}  // namespace vanto
