// The sheet's layout, measured by a plain measure (every character half its
// size wide): lines wrapped to their column, the clue size chosen, clues
// that do not fit one page continued at the smallest size, everything on the
// paper inside its margins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/print/pdf/sheet_layout.h"
#include "hosts/print/print_sheet.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

class HalfWidths : public TextMeasure {
 public:
  double width(std::string_view text, Face, double size) const override {
    double characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return characters * size / 2;
  }
};

TEST(SheetLayout, WrapsAtSpacesAndBreaksOnlyWordsLongerThanALine) {
  const HalfWidths measure;
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"short", {"short"}},
      {"one two three four", {"one two", "three four"}},  // 10 characters a line at 2 points each
      {"  spaced   out  ", {"spaced out"}},
      {"abcdefghijklmnopqrstuvw xy", {"abcdefghij", "klmnopqrst", "uvw xy"}},
      {"\u0141\u00f3d\u017a\u0141\u00f3d\u017a\u0141\u00f3d\u017a",
       {"\u0141\u00f3d\u017a\u0141\u00f3d\u017a\u0141\u00f3", "d\u017a"}},  // whole characters
      {"", {""}},
  };
  // At size 4 a character is 2 wide, so a width of 20 holds 10. "three four" is exactly 10 and
  // stays whole, so the limit is inclusive; the rest of a cut word, "uvw", shares its line with
  // "xy".
  for (const auto& [text, lines] : cases) EXPECT_EQ(wrappedLines(text, 20, Face::regular, 4, measure), lines) << text;
}

// Every clue's number and words are placed, in order, in the clue size (the
// foot of the page left out, which may be in that size too).
void expectEveryClue(const PrintSheet& sheet, const SheetLayout& layout) {
  // Number and wrapped lines are separate texts; joining them with one space restores "number
  // clue", because wrapping drops the space at a break. The space added last also matches a clue
  // that ends in one.
  std::string placed;
  for (const LaidOutPage& page : layout.pages)
    for (const PlacedText& text : page.texts)
      if (text.size == layout.clueSize && text.text != sheet.copyright && !text.text.starts_with("Page "))
        placed += text.text + " ";
  std::size_t at = 0;
  for (const PrintClueList& list : sheet.clueLists) {
    for (const PrintClue& clue : list.clues) {
      const std::string line = std::to_string(clue.number) + " " + clue.text;
      // The search starts after the previous match, so a clue placed out of order is not found.
      const std::size_t found = placed.find(line, at);
      // A failed ASSERT here leaves this helper only; the calling test goes on.
      ASSERT_NE(found, std::string::npos) << line;
      at = found + line.size();
    }
  }
}

void expectInsideMargins(const SheetLayout& layout, PaperSize paper, const TextMeasure& measure) {
  for (const LaidOutPage& page : layout.pages) {
    for (const PlacedText& text : page.texts) {
      // The margin is 36 points on each side, and 1e-6 absorbs floating-point rounding.
      EXPECT_GE(text.x, 36 - 1e-6) << text.text;
      EXPECT_LE(text.x + measure.width(text.text, text.face, text.size), paper.widthPoints - 36 + 1e-6) << text.text;
      // The baseline is measured downwards from the top of the page, and letters are taken to rise
      // 0.8 of their size above it: text of size 10 needs a baseline of at least 44.
      EXPECT_GE(text.baseline - text.size * 0.8, 36 - 1e-6) << text.text;
      EXPECT_LE(text.baseline, paper.heightPoints - 36 + 1e-6) << text.text;
    }
    // 13 is the built-in puzzle's width, so this check fits sheets made from that puzzle.
    for (const PlacedGrid& grid : page.grids) EXPECT_LE(grid.x + grid.square * 13, paper.widthPoints - 36 + 1e-6);
  }
}

TEST(SheetLayout, Puzzle14FitsOnePageAtTheLargestSize) {
  const HalfWidths measure;
  const PrintSheet sheet = printSheetOf(builtInPuzzle(), SolutionShown::no);
  for (Paper paper : {Paper::a4, Paper::letter}) {
    const SheetLayout layout = layOutSheet(sheet, paperSize(paper), measure);
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_EQ(layout.clueSize, kLargestClueSize);
    ASSERT_EQ(layout.pages[0].grids.size(), 1u);
    EXPECT_FALSE(layout.pages[0].grids[0].solution);
    expectEveryClue(sheet, layout);
    expectInsideMargins(layout, paperSize(paper), measure);
  }
}

TEST(SheetLayout, LongCluesGoOnToMorePagesAtTheSmallestSize) {
  const HalfWidths measure;
  PrintSheet sheet = printSheetOf(builtInPuzzle(), SolutionShown::yes);
  for (PrintClueList& list : sheet.clueLists)
    for (PrintClue& clue : list.clues)
      clue.text = "a clue of many words that runs on over several lines of its column " + clue.text;
  const SheetLayout layout = layOutSheet(sheet, paperSize(Paper::a4), measure);
  EXPECT_EQ(layout.clueSize, kSmallestClueSize);
  // ASSERT, because pages[1] is read below. With at least three pages and the solution last,
  // pages[1] is a page the clues ran on to.
  ASSERT_GE(layout.pages.size(), 3u);  // the clues' pages, then the solution's
  EXPECT_TRUE(layout.pages.back().grids.at(0).solution);
  for (const LaidOutPage& page : layout.pages)
    for (const PlacedText& text : page.texts) EXPECT_GE(text.size, kSmallestClueSize) << text.text;
  expectEveryClue(sheet, layout);
  expectInsideMargins(layout, paperSize(Paper::a4), measure);
  EXPECT_EQ(layout.pages[1].texts[0].text, "Puzzle #14 (continued)");
}

TEST(SheetLayout, AClueLongerThanAColumnIsSplitAcrossColumns) {
  const HalfWidths measure;
  PrintSheet sheet = printSheetOf(builtInPuzzle(), SolutionShown::no);
  std::string endless;
  // Each word carries its own number, so a line lost or swapped at a column break changes the
  // joined text. The whole comes to 16,890 characters.
  for (int word = 0; word < 2000; ++word) endless += "word" + std::to_string(word) + " ";
  // The fourth across clue is the long one, so clues before and after it must also keep their
  // places.
  sheet.clueLists[0].clues[3].text = endless;
  const SheetLayout layout = layOutSheet(sheet, paperSize(Paper::letter), measure);
  EXPECT_EQ(layout.clueSize, kSmallestClueSize);
  expectEveryClue(sheet, layout);
  expectInsideMargins(layout, paperSize(Paper::letter), measure);
}

}  // namespace
}  // namespace vanto
