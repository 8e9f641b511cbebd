// What each reader takes from the ways files in the wild write a crossword:
// small documents, each showing one way.
#include <gtest/gtest.h>

#include "formats/puzzle_file.h"

namespace vanto {
namespace {

// Gives each reader a small document held in the code and checks the puzzle that comes out, or the
// reason for refusing it. Accepted input takes two steps: a reader returns a draft, and the draft
// is made into a Puzzle. A failure at either step is recorded here and comes back as an empty
// optional, so a test asserts the result before looking inside. Refusals by a reader are checked
// on its reading, which then holds no draft.
std::optional<Puzzle> made(const PuzzleReading& reading) {
  EXPECT_TRUE(reading.draft) << reading.reason;
  // The expectation above records a failure but does not stop, so without this return an empty
  // draft would be dereferenced.
  if (!reading.draft) return std::nullopt;
  Puzzle::Made result = Puzzle::make(*reading.draft);
  EXPECT_TRUE(result.puzzle) << result.reason;
  return result.puzzle;
}

// A 3x3 with its middle square a block (as "#"), one circled square, one rebus
// square, and the top right square outside the shape (null).
constexpr std::string_view kIpuz = R"(ipuz({
  "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
  "title": "<b>Tiny</b> &amp; odd", "intro": "From the intro",
  "dimensions": {"width": 3, "height": 3}, "block": "#", "empty": 0,
  "styles": {"ring": {"shapebg": "circle"}},
  "puzzle": [[{"cell": 1, "style": "ring"}, 2, null], [3, "#", 0], [{"cell": 4, "style": {"highlight": true}}, 0, 0]],
  "solution": [["A", {"value": "bee"}, null], ["C", "#", "D"], ["E", "F", "G"]],
  "clues": {"Across": [{"number": 1, "clue": "<i>First</i>"}, ["4", "Fourth"]],
            "Down:Down clues": [[1, "Down one"], "Unnumbered"]}
}))";

TEST(Readers, IpuzTakesStylesNullsRebusAndEitherClueShape) {
  // The JSON is wrapped in a call, ipuz(...), which the reader has to get past first.
  const std::optional<Puzzle> puzzle = made(readIpuz(kIpuz));
  ASSERT_TRUE(puzzle);
  // The square only names "ring"; the circle comes from looking that name up in the document's
  // styles. The shaded square below carries its style inline instead.
  EXPECT_TRUE(puzzle->square(0, 0).circled);
  // "bee" stands in an object under "value" and comes out in capitals, three letters in one
  // square.
  EXPECT_EQ(puzzle->square(0, 1).solution, "BEE");
  EXPECT_TRUE(puzzle->square(0, 2).omitted);
  EXPECT_TRUE(puzzle->square(1, 1).block);
  EXPECT_TRUE(puzzle->square(2, 0).shaded);
  EXPECT_EQ(puzzle->text().title, "Tiny & odd");
  // The document has no notes of its own, so its intro fills them.
  EXPECT_EQ(puzzle->text().notes, "From the intro");
  EXPECT_EQ(puzzle->clue(Direction::across, 1), "First");
  // This clue is a pair rather than an object, and its number is the string "4", not a JSON
  // number.
  EXPECT_EQ(puzzle->clue(Direction::across, 4), "Fourth");
  // The unnumbered clue must be kept too. Only the count shows it, as the number it gets is not
  // checked.
  ASSERT_EQ(puzzle->clues(Direction::down).size(), 2u);
  EXPECT_EQ(puzzle->clue(Direction::down, 1), "Down one");
}

TEST(Readers, XdTakesAGridWithoutHeadersShadedSquaresAndNotes) {
  const std::optional<Puzzle> plain =
      made(readXd("ABC\nD#E\nFGH\n\n\nA1. One ~ ABC\nD1. Down ~ ADF\n\n\nA note\n  indented \n"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->text().title, "");
  // Blanks at both ends of a note's line go, while the break between lines stays.
  EXPECT_EQ(plain->text().notes, "A note\nindented");
  // The clue ends before the tilde; the answer after it is not part of the text.
  EXPECT_EQ(plain->clue(Direction::down, 1), "Down");

  const std::optional<Puzzle> special =
      made(readXd("Title: S\nSpecial: shaded\nRebus: *=XY\nNotes: In a header\n\n\naB*\nD_E\nFGH\n"));
  ASSERT_TRUE(special);
  // The Special header decides what a lower-case letter means: here "a" is shaded and not circled,
  // and its answer is still a capital A.
  EXPECT_TRUE(special->square(0, 0).shaded);
  EXPECT_FALSE(special->square(0, 0).circled);
  EXPECT_EQ(special->square(0, 0).solution, "A");
  EXPECT_FALSE(special->square(0, 1).shaded);
  // The Rebus header turns the one character * into XY.
  EXPECT_EQ(special->square(0, 2).solution, "XY");
  EXPECT_TRUE(special->square(1, 1).omitted);
  EXPECT_EQ(special->text().notes, "In a header");

  EXPECT_EQ(readXd("ABC\nD#E\nFGH\n\nGHI\n").reason, "line 5 is a grid row apart from the grid");
  // The two bytes C3 91 are one UTF-8 character, and the reason must name it whole.
  EXPECT_EQ(readXd("AB\xC3\x91\nD#E\nFGH\n").reason, "its grid has the character '\u00d1', which vanto14 cannot play");
}

TEST(Readers, JpzTakesDirectionsFromWordsVoidCellsAndIsoText) {
  // No list titles: the words say which way each clue runs. Latin-1 text.
  const std::string jpz =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rectangular-puzzle><metadata><title>Caf\xE9</title>"
      "</metadata><crossword><grid width=\"3\" height=\"3\">"
      "<cell x=\"1\" y=\"1\" solution=\"A\" number=\"1\"/><cell x=\"2\" y=\"1\" solution=\"B\"/>"
      "<cell x=\"3\" y=\"1\" solution=\"C\"/><cell x=\"1\" y=\"2\" solution=\"D\"/><cell x=\"2\" y=\"2\" "
      "type=\"block\"/>"
      "<cell x=\"3\" y=\"2\" solution=\"E\"/><cell x=\"1\" y=\"3\" solution=\"F\"/><cell x=\"2\" y=\"3\" "
      "type=\"void\"/>"
      "<cell x=\"3\" y=\"3\" solution=\"hi\" background-shape=\"circle\"/></grid>"
      "<word id=\"7\" x=\"1\" y=\"1-3\"/><word id=\"8\" x=\"1-3\" y=\"1\"/>"
      "<clues><clue word=\"7\" number=\"1\">Down <i>one</i></clue><clue word=\"8\" number=\"1\">Across</clue></clues>"
      "</crossword></rectangular-puzzle>";
  const std::optional<Puzzle> puzzle = made(readJpz(jpz));
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->text().title, "Caf\u00e9");
  // Word 7 keeps x at 1 while y runs 1-3, so its clue is down. It is listed before the across
  // clue, so order can't give the direction.
  EXPECT_EQ(puzzle->clue(Direction::down, 1), "Down one");
  EXPECT_EQ(puzzle->clue(Direction::across, 1), "Across");
  // Cells count from 1 with x first, squares from 0 with the row first: x 2, y 3 is square(2, 1).
  EXPECT_TRUE(puzzle->square(2, 1).omitted);
  EXPECT_EQ(puzzle->square(2, 2).solution, "HI");
  EXPECT_TRUE(puzzle->square(2, 2).circled);
}

// An ipuz document of the given dimensions whose every square is "A".
std::string ipuzOfSize(const std::string& width, const std::string& height, int columns, int rows) {
  // The stated width and height are text, apart from the real columns and rows, so a document can
  // claim 1000000000000 columns and hold one square.
  std::string row = "[";
  for (int column = 0; column < columns; ++column) row += column ? ",\"A\"" : "\"A\"";
  row += "]";
  std::string grid = "[";
  // With 0 rows nothing is added and the grid is an empty array.
  for (int r = 0; r < rows; ++r) grid += (r ? "," : "") + row;
  grid += "]";
  return R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": )" + width + R"(, "height": )" + height +
         R"(}, "puzzle": )" + grid + R"(, "solution": )" + grid + "}";
}

// Any grid from 3 to 255 squares a side is read, to be converted; what is
// played is asked apart. Outside that bound a file is refused before its grid
// is read: too large is hostile, and a narrower plain-text grid could not be
// told from other text once written.
TEST(Readers, TakeAnyGridWithinTheirBound) {
  EXPECT_TRUE(made(readIpuz(ipuzOfSize("3", "3", 3, 3))));
  EXPECT_TRUE(made(readIpuz(ipuzOfSize("255", "3", 255, 3))));
  // The same 255x3 document was read just above; only playing it is refused.
  EXPECT_EQ(openPuzzleToPlay(ipuzOfSize("255", "3", 255, 3)).reason,
            "its grid is 255x3, and grids from 3x3 to 21x21 can be played");
  // An xd file states no size, so the width is the length of its rows.
  EXPECT_TRUE(made(readXd(std::string(255, 'A') + "\n" + std::string(255, 'B') + "\n" + std::string(255, 'C'))));

  struct Refused {
    const char* what;
    PuzzleReading reading;
    const char* reason;
  };
  std::string header(0x34, '\0');  // a .puz header of a 0x0 grid
  // The length 12 keeps the zero byte after the 11 characters; built from the bare literal, the
  // string would end before it.
  header.replace(2, 12, std::string("ACROSS&DOWN\0", 12));
  std::string tallXd;
  for (int row = 0; row < 300; ++row) tallXd += "ABC\n";
  // The wide ipuz cases hold a single square, yet their reasons give the stated size. 10^12 is
  // more than 32 bits hold and must still be printed in full. A side of 0 counts as not given,
  // which is a different reason from 2x2 being too small.
  const Refused cases[] = {
      {"ipuz 256 wide", readIpuz(ipuzOfSize("256", "3", 1, 1)),
       "its grid is 256x3, and vanto14 reads grids from 3x3 to 255x255"},
      {"ipuz of 10^12", readIpuz(ipuzOfSize("1000000000000", "5", 1, 1)),
       "its grid is 1000000000000x5, and vanto14 reads grids from 3x3 to 255x255"},
      {"ipuz 0 high", readIpuz(ipuzOfSize("3", "0", 3, 0)), "its grid does not give its width and height"},
      {"ipuz 2x2", readIpuz(ipuzOfSize("2", "2", 2, 2)),
       "its grid is 2x2, and vanto14 reads grids from 3x3 to 255x255"},
      {"puz 0x0", readPuz(header), "its grid does not give its width and height"},
      {"jpz 300 high",
       readJpz(R"(<rectangular-puzzle><crossword><grid width="3" height="300"/></crossword>)"
               "</rectangular-puzzle>"),
       "its grid is 3x300, and vanto14 reads grids from 3x3 to 255x255"},
      {"xd 256 wide", readXd(std::string(256, 'A') + "\n"),
       "its grid is 256x1, and vanto14 reads grids from 3x3 to 255x255"},
      {"xd 1x1", readXd("Title: One\n\n\nD\n"), "its grid is 1x1, and vanto14 reads grids from 3x3 to 255x255"},
      {"xd 300 high", readXd(tallXd), "its grid is 3x300, and vanto14 reads grids from 3x3 to 255x255"},
  };
  for (const Refused& c : cases) {
    EXPECT_FALSE(c.reading.draft) << c.what;
    EXPECT_EQ(c.reading.reason, c.reason) << c.what;
  }
}

TEST(Readers, TheFormatIsFoundByContent) {
  EXPECT_EQ(puzzleFormatOf(kIpuz), PuzzleFormat::ipuz);
  EXPECT_EQ(puzzleFormatOf("  {\"kind\": []}"), PuzzleFormat::ipuz);
  // A UTF-8 byte order mark may come before the XML.
  EXPECT_EQ(puzzleFormatOf("\xEF\xBB\xBF<?xml?><a/>"), PuzzleFormat::jpz);
  // These four bytes open a zip archive, which counts as jpz by its signature alone.
  EXPECT_EQ(puzzleFormatOf("PK\x03\x04"), PuzzleFormat::jpz);
  // The mark starts at the third byte; the length 14 is two dots, 11 characters and the zero byte.
  EXPECT_EQ(puzzleFormatOf(std::string("..ACROSS&DOWN\0", 14)), PuzzleFormat::puz);
  EXPECT_EQ(puzzleFormatOf("Title: x\n\n\nCAT\n"), PuzzleFormat::xd);
  EXPECT_EQ(puzzleFormatOf("Just some words here.\n"), std::nullopt);
  // The folder and the case of the ending do not matter.
  EXPECT_EQ(puzzleFormatForName("a/B.PUZ"), PuzzleFormat::puz);
  EXPECT_EQ(puzzleFormatForName("x.xd"), PuzzleFormat::xd);
  // A name that is nothing but an ending gives no format.
  EXPECT_EQ(puzzleFormatForName(".jpz"), std::nullopt);
}

}  // namespace
}  // namespace vanto
