// What the screens say about a puzzle: Puzzle #14's words exactly as its
// screens show them, another puzzle of the series in the same words with its
// own number, date and theme, and a puzzle from elsewhere in its own words
// with nothing of the series.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/puzzle_words.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

// Feeds chosen wording through screenWordsOf and bannerOf and compares the text, starting columns
// and widths that come back; nothing is drawn. puzzleWith supplies the puzzles other than the
// built-in one: a 3 by 3 grid of identical squares, so that two such puzzles differ in their words
// alone. It dereferences the result of Puzzle::make unchecked, so the draft must be one that make
// accepts. everyLine then flattens a result into one list for searches that must cover all of the
// screens' text.
Puzzle puzzleWith(const PuzzleWords& words) {
  PuzzleDraft draft;
  draft.width = 3;
  draft.height = 3;
  for (int k = 0; k < 9; ++k) draft.squares.push_back({false, false, "A", false, false});
  draft.words = words;
  return *Puzzle::make(draft).puzzle;
}

// A text field added to PuzzleScreenWords has to be added here too, or the search for series words
// will pass without looking at it.
std::vector<std::string> everyLine(const PuzzleScreenWords& words) {
  std::vector<std::string> lines = {words.titleCorner,   words.dateCorner,  words.boxTitle.text, words.boxByline.text,
                                    words.belowBox.text, words.headerTitle, words.headerIssue};
  lines.insert(lines.end(), words.banner.begin(), words.banner.end());
  return lines;
}

TEST(PuzzleWords, PuzzleFourteenSaysWhatItsScreensAlwaysSaid) {
  const PuzzleScreenWords words = screenWordsOf(builtInPuzzle());
  EXPECT_TRUE(words.inSeries);
  EXPECT_TRUE(words.themeArt);
  EXPECT_EQ(words.titleCorner, "PUZZLE #14");
  // The five leading blanks belong to the text: with the 12 characters of the date they make 17,
  // which fill columns 60 to 76 when printed from column 60.
  EXPECT_EQ(words.dateCorner, "     May 15, 1995");
  EXPECT_EQ(words.boxTitle.column, 36);
  EXPECT_EQ(words.boxTitle.text, "QUILLORAN Crossword");
  EXPECT_EQ(words.boxByline.column, 29);
  // \xFA is one byte, the raised dot of code page 437. The blank after it also ends the hex
  // escape, which would otherwise take in a following hex digit.
  EXPECT_EQ(words.boxByline.text, "Edwina Clarabeau \xFA Glenhollow Press");
  EXPECT_EQ(words.belowBox.text, "");
  // Both header lines are padded to 35 characters, here 2 + 31 + 2 and below 4 + 27 + 4, so the
  // blanks at the ends count.
  EXPECT_EQ(words.headerTitle, "  The  QUILLORAN Crossword Puzzle  ");
  EXPECT_EQ(words.headerIssue, "    Puzzle #14     May 15, 1995    ");
}

TEST(PuzzleWords, AnotherPuzzleOfTheSeriesShowsItsOwnNumberDateAndTheme) {
  const PuzzleScreenWords words =
      screenWordsOf(puzzleWith({"Puzzle #15", "Edwina Clarabeau", "(C) 1995 Edwina Clarabeau", "Glenhollow Press",
                                "May 22, 1995", "Summer On The OPEN ROAD"}));
  EXPECT_TRUE(words.inSeries);
  EXPECT_FALSE(words.themeArt);  // the flag and the leaf are the CANADA theme's
  EXPECT_EQ(words.titleCorner, "PUZZLE #15");
  EXPECT_EQ(words.dateCorner, "     May 22, 1995");
  EXPECT_EQ(words.headerTitle, "  The  QUILLORAN Crossword Puzzle  ");
  EXPECT_EQ(words.headerIssue, "    Puzzle #15     May 22, 1995    ");
  std::string banner;
  // The bar after each row keeps a match from running across two rows, and shows in a failure
  // message where the rows break.
  for (const std::string& line : words.banner) banner += line + "|";
  // Words wholly in capitals are spaced out letter by letter, so OPEN is looked for as "O P E N",
  // while "Summer On The" stays as typed.
  EXPECT_NE(banner.find("O P E N"), std::string::npos) << banner;
  EXPECT_NE(banner.find("R O A D"), std::string::npos) << banner;
  EXPECT_NE(banner.find("Summer On The"), std::string::npos) << banner;
}

TEST(PuzzleWords, APuzzleFromElsewhereSaysNothingOfTheSeries) {
  const PuzzleScreenWords words =
      screenWordsOf(puzzleWith({"Caf\u00e9 \u201cCorners\u201d", "Tom\u00e1s Ferreira",
                                "\u00a9 2026 Tom\u00e1s Ferreira", "", "June 3, 2026", "Seven circled squares"}));
  EXPECT_FALSE(words.inSeries);
  EXPECT_FALSE(words.themeArt);
  // The input is Unicode and the result is code page 437, one byte a character: \x82 is the
  // accented e, and the curly quotes become plain ones. Unlike "PUZZLE #14", the title keeps its
  // small letters.
  EXPECT_EQ(words.titleCorner, "Caf\x82 \"Corners\"");
  EXPECT_EQ(words.dateCorner, "     June 3, 2026");
  EXPECT_EQ(words.boxTitle.text, "Caf\x82 \"Corners\"");
  EXPECT_EQ(words.boxByline.text, "by Tom\xA0s Ferreira");
  EXPECT_EQ(words.belowBox.text, "(C) 2026 Tom\xA0s Ferreira");
  EXPECT_EQ(words.headerTitle.size(), std::size_t{kHeaderWidth});
  EXPECT_EQ(words.headerIssue.size(), std::size_t{kHeaderWidth});
  for (const std::string& line : everyLine(words)) {
    for (const char* series : {"14", "QUILLORAN", "Clarabeau", "1995", "CANADA", "Glenhollow"})
      EXPECT_EQ(line.find(series), std::string::npos) << line;
  }
}

// A title longer than a place is cut at a blank and ends in "...".
TEST(PuzzleWords, ALongTitleEndsInDotsWhereItIsCut) {
  const std::string title = "A Grand Stroll through the Old Town of Lodz on a Sunday Morning in Spring";
  const PuzzleScreenWords words = screenWordsOf(puzzleWith({title, "J. Novakova", "", "", "", ""}));
  EXPECT_EQ(words.headerTitle.size(), std::size_t{kHeaderWidth});
  // The kept words take 30 characters and the dots 3. Keeping "Town" as well would need 38, more
  // than the 35 of the header lines above.
  EXPECT_NE(words.headerTitle.find("A Grand Stroll through the Old..."), std::string::npos) << words.headerTitle;
  EXPECT_EQ(words.boxTitle.text.substr(words.boxTitle.text.size() - 3), "...");
  // 37 characters are columns 27 to 63, the whole columns between the box's side lines at pixels
  // 200 and 506.
  EXPECT_LE(words.boxTitle.text.size(), std::size_t{37});
  EXPECT_EQ(words.titleCorner.substr(words.titleCorner.size() - 3), "...");
  // Starting at column 5, 54 characters end in column 58 and leave a blank before the date at
  // column 60.
  EXPECT_LE(words.titleCorner.size(), std::size_t{54});
}

TEST(PuzzleWords, ABannerFitsItsRowsWhateverItIsGiven) {
  const std::string theme14 = "This Year Make It CANADA Land of OPPORTUNITY";
  std::string longNote;
  for (int k = 0; k < 40; ++k) longNote += "word" + std::to_string(k) + " ";
  // The four texts are a normal theme, 270 characters of short words, nothing at all, and a single
  // 60-letter word that has no blank to break at and is wider than a row.
  for (const std::string& text : {theme14, longNote, std::string(), std::string(60, 'x')}) {
    const std::vector<std::string> banner = bannerOf(text, "* Solved! *");
    // This must stop the test on failure, since back() below needs a banner that is not empty.
    ASSERT_EQ(banner.size(), std::size_t{kBannerRows}) << text;
    for (const std::string& line : banner) EXPECT_EQ(line.size(), std::size_t{kBannerWidth}) << text;
    // The note is 11 characters in a row of 29, so 9 blanks stand on either side of it.
    EXPECT_EQ(banner.back(), "         * Solved! *         ");
  }
  const std::vector<std::string> banner = bannerOf(theme14);
  EXPECT_NE(std::find(banner.begin(), banner.end(), centred("C A N A D A", kBannerWidth)), banner.end());
  EXPECT_NE(std::find(banner.begin(), banner.end(), centred("O P P O R T U N I T Y", kBannerWidth)), banner.end());
  const std::vector<std::string> cut = bannerOf(longNote);
  // A text that is cut shows its dots in the last row but one, even when no note is given.
  EXPECT_NE(cut[kBannerRows - 2].find("..."), std::string::npos);
}

}  // namespace
}  // namespace vanto
