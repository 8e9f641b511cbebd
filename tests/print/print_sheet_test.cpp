// The printed sheet of a puzzle, and the sheet as JSON, the form the print
// module and the page take it in.
#include <gtest/gtest.h>

#include <string>

#include "hosts/print/print_sheet.h"
#include "hosts/print/print_sheet_json.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

// Turns puzzles into printable sheets and checks them square by square and clue by clue, then
// sends sheets through JSON and back. The path is draft, Puzzle::make, printSheetOf,
// printSheetJson, printSheetFromJson; the last gives an empty optional and a reason when it
// refuses a text. smallDraft returns a fresh draft on each call, so a test can alter its own
// without touching another's, and the built-in puzzle is only read.
TEST(PrintSheet, HoldsPuzzle14sGridCluesAndWords) {
  const Puzzle& puzzle = builtInPuzzle();
  const PrintSheet sheet = printSheetOf(puzzle, SolutionShown::no);
  EXPECT_EQ(sheet.title, "Puzzle #14");
  EXPECT_EQ(sheet.byline, "By Edwina Clarabeau \u00b7 May 15, 1995 \u00b7 Glenhollow Press");
  EXPECT_EQ(sheet.copyright, puzzle.text().copyright);
  // These two are ASSERTs because the loops below index 13 x 13 = 169 squares; a smaller sheet
  // must end the test here, not be read past its end.
  ASSERT_EQ(sheet.width, 13);
  ASSERT_EQ(sheet.squares.size(), 169u);
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 13; ++column) {
      EXPECT_EQ(sheet.square(row, column).block, puzzle.isBlock(row, column)) << row << "," << column;
      EXPECT_EQ(sheet.square(row, column).number, puzzle.numberAt(row, column)) << row << "," << column;
      // Without the solution, white squares are as empty as black ones.
      EXPECT_EQ(sheet.square(row, column).solution, "");
    }
  }
  ASSERT_EQ(sheet.clueLists.size(), 2u);
  for (const auto& [list, direction] : {std::pair{0, Direction::across}, std::pair{1, Direction::down}}) {
    EXPECT_EQ(sheet.clueLists[list].heading, list == 0 ? "Across" : "Down");
    ASSERT_EQ(sheet.clueLists[list].clues.size(), 29u);
    // The text is looked up by the clue's own number, so a text paired with the wrong number fails
    // even if the list is complete.
    for (const PrintClue& clue : sheet.clueLists[list].clues) EXPECT_EQ(clue.text, puzzle.clue(direction, clue.number));
  }
  EXPECT_FALSE(sheet.withSolution);

  const PrintSheet solved = printSheetOf(puzzle, SolutionShown::yes);
  EXPECT_TRUE(solved.withSolution);
  // (0, 2) is the grid's first white square; (0, 0) is black and stays empty even when the
  // solution is shown.
  EXPECT_EQ(solved.square(0, 2).solution, puzzle.square(0, 2).solution);
  EXPECT_EQ(solved.square(0, 0).solution, "");
}

// A 3x3 with a square outside its shape, a circle, a shaded square and a
// rebus; its solution locked in a second copy.
PuzzleDraft smallDraft() {
  PuzzleDraft draft;
  draft.width = draft.height = 3;
  // Squares go in row by row, so index k is row k / 3, column k % 3: 4 is (1, 1), 5 is (1, 2) and
  // 8 is (2, 2).
  for (int k = 0; k < 9; ++k) draft.squares.push_back({false, false, "A", false, false});
  draft.squares[0] = {true, true, "", false, false};
  draft.squares[4].circled = true;
  draft.squares[5].shaded = true;
  draft.squares[8].solution = "OWL";
  draft.words.author = "Pat Quill";
  return draft;
}

TEST(PrintSheet, MarksShapeCirclesShadingAndNoLockedSolution) {
  // make returns a temporary, so the puzzle is taken into a value of its own before that temporary
  // ends.
  const Puzzle puzzle = *Puzzle::make(smallDraft()).puzzle;
  const PrintSheet sheet = printSheetOf(puzzle, SolutionShown::yes);
  EXPECT_TRUE(sheet.square(0, 0).omitted);
  EXPECT_FALSE(sheet.square(0, 0).block);  // nothing drawn, not a black square
  EXPECT_TRUE(sheet.square(1, 1).circled);
  EXPECT_TRUE(sheet.square(1, 2).shaded);
  EXPECT_EQ(sheet.square(2, 2).solution, "OWL");
  EXPECT_EQ(sheet.byline, "By Pat Quill");
  // Row 0 has two squares left beside the omitted one and rows 1 and 2 have three each, which
  // makes three across words.
  EXPECT_EQ(sheet.clueLists[0].clues.size(), 3u);  // a word without a clue still has its line
  EXPECT_EQ(sheet.clueLists[0].clues[0].text, "");

  PuzzleDraft locked = smallDraft();
  locked.solutionLocked = true;
  // The lock wins over SolutionShown::yes: the flag is off and the letters are gone too.
  const PrintSheet lockedSheet = printSheetOf(*Puzzle::make(locked).puzzle, SolutionShown::yes);
  EXPECT_FALSE(lockedSheet.withSolution);
  EXPECT_EQ(lockedSheet.square(2, 2).solution, "");
}

TEST(PrintSheet, TakesTheBarsOfABarredGrid) {
  PuzzleDraft draft = smallDraft();
  draft.squares[4].barRight = true;  // the middle square's right and lower edges
  draft.squares[4].barBelow = true;
  draft.squares[2].barRight = true;  // the grid's edge: no bar
  const PrintSheet sheet = printSheetOf(*Puzzle::make(draft).puzzle, SolutionShown::no);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Index 4 is (1, 1). The bar set on index 2, at (0, 2), must be gone, so the middle is the
      // one square expected to have bars.
      const bool middle = row == 1 && column == 1;
      EXPECT_EQ(sheet.square(row, column).barRight, middle) << row << "," << column;
      EXPECT_EQ(sheet.square(row, column).barBelow, middle) << row << "," << column;
    }
  }
}

TEST(PrintSheetJson, ComesBackAsItWent) {
  PrintSheet sheet = printSheetOf(*Puzzle::make(smallDraft()).puzzle, SolutionShown::yes);
  // Bars are set on the sheet itself, since the small draft has none and the round trip would not
  // show whether they are carried.
  sheet.squares[1].barRight = true;
  sheet.squares[3].barBelow = true;
  // Accented letters, quotes and, in the notes, a line break each need correct encoding or
  // escaping to survive.
  sheet.title = "Caf\u00e9 \u0141\u00f3d\u017a \"quoted\"";
  sheet.notes = "line one\nline two";
  std::string reason;
  const std::optional<PrintSheet> back = printSheetFromJson(printSheetJson(sheet), reason);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(*back, sheet);
  EXPECT_EQ(printSheetJson(sheet).find("\"block\":false"), std::string::npos);  // only what a square has

  // Words of a file in another encoding reach the reader, the bytes replaced.
  sheet.title = "Caf\xE9";
  // The byte E9 alone is not valid UTF-8. It comes back as one U+FFFD, and the sheet is still
  // accepted.
  const std::optional<PrintSheet> latin = printSheetFromJson(printSheetJson(sheet), reason);
  ASSERT_TRUE(latin) << reason;
  EXPECT_EQ(latin->title, "Caf\uFFFD");
}

TEST(PrintSheetJson, RefusesWhatIsNoSheet) {
  const std::string good = printSheetJson(printSheetOf(builtInPuzzle(), SolutionShown::no));
  // The text replaced is 10 characters long. Width 12 by height 13 calls for 156 squares while 169
  // are listed, so the count no longer agrees.
  const std::string tooFew = std::string(good).replace(good.find("\"width\":13"), 10, "\"width\":12");
  const std::string badClue = std::string(good).replace(good.find("[1,"), 3, "[\"1\",");
  for (const std::string& text :
       {std::string("not json"), std::string("[1, 2]"), std::string("{\"width\": 3}"), tooFew, badClue,
        std::string("{\"width\":1,\"height\":1,\"squares\":[7],\"clueLists\":[]}")}) {
    // A fresh reason for each text, so a message left by an earlier refusal cannot satisfy the
    // check below.
    std::string reason;
    EXPECT_FALSE(printSheetFromJson(text, reason)) << text.substr(0, 80);
    EXPECT_FALSE(reason.empty()) << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace vanto
