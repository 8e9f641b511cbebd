// The ways other writers write each format, and the faults of plausible
// files: small puzzles of our own, each opened, refused in one line or
// written with a warning, in every format the case applies to; and every
// file written of them reads back.
#include <gtest/gtest.h>

#include "formats/private/puz_layout.h"
#include "formats/puzzle_file.h"

namespace vanto {
namespace {

constexpr PuzzleFormat kFormats[] = {PuzzleFormat::puz, PuzzleFormat::ipuz, PuzzleFormat::jpz, PuzzleFormat::xd};

const char* nameOf(PuzzleFormat format) {
  switch (format) {
    case PuzzleFormat::puz: return ".puz";
    case PuzzleFormat::ipuz: return ".ipuz";
    case PuzzleFormat::jpz: return ".jpz";
    case PuzzleFormat::xd: return ".xd";
  }
  return "";
}

// ABC / D#E / FGH, with answers and clues given square by square.
PuzzleDraft smallDraft(std::vector<std::string> answers = {"A", "B", "C", "D", "", "E", "F", "G", "H"}) {
  PuzzleDraft draft;
  draft.width = 3;
  draft.height = 3;
  for (std::string& answer : answers) {
    PuzzleSquare square;
    square.block = answer.empty();
    square.solution = std::move(answer);
    draft.squares.push_back(square);
  }
  draft.across = {{1, "Top"}, {3, "Bottom"}};
  draft.down = {{1, "Left"}, {2, "Right"}};
  draft.words.title = "Small";
  return draft;
}

Puzzle made(PuzzleDraft draft) {
  Puzzle::Made result = Puzzle::make(std::move(draft));
  EXPECT_TRUE(result.puzzle) << result.reason;
  return result.puzzle ? *result.puzzle : *Puzzle::make(smallDraft()).puzzle;
}

Puzzle opened(std::string_view bytes, const std::string& what) {
  OpenedPuzzle result = openPuzzle(bytes);
  EXPECT_TRUE(result.puzzle) << what << ": " << result.reason;
  return result.puzzle ? *result.puzzle : *Puzzle::make(smallDraft()).puzzle;
}

const std::string kSmallClues = "A1. Top ~ ABC\nA3. Bottom ~ FGH\n\nD1. Left ~ ADF\nD2. Right ~ CEH\n";

TEST(Dialects, XdAsItsWritersWriteIt) {
  const Puzzle plain = opened("Title: Small\n\n\nABC\nD#E\nFGH\n\n\n" + kSmallClues, "plain");
  struct Case {
    const char* what;
    std::string file;
  };
  const Case cases[] = {
      {"section headers",
       "## Metadata\nTitle: Small\n\n## Grid\n\nABC\nD#E\nFGH\n\n## Clues\n\n" + kSmallClues + "\n## Notes\n"},
      {"section headers in small letters, no blank lines",
       "## metadata\nTitle: Small\n## grid\nABC\nD#E\nFGH\n## CLUES\n" + kSmallClues},
      {"dots for blocks", "Title: Small\n\n\nABC\nD.E\nFGH\n\n\n" + kSmallClues},
      {"CRLF lines",
       "Title: Small\r\n\r\n\r\nABC\r\nD#E\r\nFGH\r\n\r\n\r\nA1. Top ~ ABC\r\nA3. Bottom ~ FGH\r\n\r\n"
       "D1. Left ~ ADF\r\nD2. Right ~ CEH\r\n"},
      {"CR lines",
       "Title: Small\r\r\rABC\rD#E\rFGH\r\r\rA1. Top ~ ABC\rA3. Bottom ~ FGH\r\rD1. Left ~ ADF\r"
       "D2. Right ~ CEH\r"},
  };
  for (const Case& c : cases) {
    const OpenedPuzzle result = openPuzzle(c.file);
    ASSERT_TRUE(result.puzzle) << c.what << ": " << result.reason;
    EXPECT_EQ(*result.puzzle, plain) << c.what;
    EXPECT_TRUE(result.warnings.empty()) << c.what;
  }

  // Notes and other sections are kept as the notes.
  const Puzzle noted =
      opened("## Grid\nABC\nD#E\nFGH\n## Clues\n" + kSmallClues + "## Notes\nA note\n\n## Design\nSymmetric", "notes");
  EXPECT_EQ(noted.text().notes, "A note\n\nSymmetric");
  // A grid of blocks as its first row is no section header.
  EXPECT_EQ(opened("##A\nB#C\nDEF\n", "blocks").square(0, 1).block, true);
}

TEST(Dialects, XdRebusEntriesPartedByCommasOrSpaces) {
  for (const std::string list : {"1=HEART,2=DIAMOND", "1=HEART 2=DIAMOND", "1=heart, 2=diamond", "==HEART 2=DIAMOND"}) {
    const std::string first = list.starts_with("==") ? "=" : "1";
    std::string file = "Rebus: " + list;
    file += "\n\n\n" + first;
    file += "BC\nD#E\nFG2\n";
    const Puzzle puzzle = opened(file, list);
    EXPECT_EQ(puzzle.square(0, 0).solution, "HEART") << list;
    EXPECT_EQ(puzzle.square(2, 2).solution, "DIAMOND") << list;
  }
  EXPECT_EQ(openPuzzle("Rebus: 1HEART\n\n\n1BC\nD#E\nFGH\n").reason, "its Rebus header is not KEY=LETTERS");
}

// A line among the clues that is none is left out with a warning that names
// it, and the clues after it are read; text after the clues is the notes.
TEST(Dialects, XdStrayLineAmongTheCluesIsSkippedWithAWarning) {
  const OpenedPuzzle result = openPuzzle(
      "ABC\nD#E\nFGH\n\n\nA1. Top ~ ABC\n(continued)\nA3. Bottom ~ FGH\n\nD1. Left ~ ADF\nD2. Right ~ CEH\n\n\nThe "
      "end\n");
  ASSERT_TRUE(result.puzzle) << result.reason;
  EXPECT_EQ(result.warnings, std::vector<std::string>{"line 7 is not a clue (A1. CLUE ~ ANSWER); it is left out"});
  EXPECT_EQ(result.puzzle->clue(Direction::across, 3), "Bottom");
  EXPECT_EQ(result.puzzle->clue(Direction::down, 2), "Right");
  EXPECT_EQ(result.puzzle->text().notes, "The end");
}

// Rewrites a .puz file's checksums as a file of its version does.
void resum(std::string& bytes, int clues, bool withNotes) {
  const std::size_t count = 9;
  std::vector<std::string> strings;
  std::size_t at = puz::kHeaderSize + 2 * count;
  for (int i = 0; i < 3 + clues + 1; ++i) {
    const std::size_t end = bytes.find('\0', at);
    strings.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  const auto put = [&bytes](std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
  };
  const std::string_view view(bytes);
  const std::uint16_t cib = puz::checksum(view.substr(puz::kWidth, 8));
  const std::string_view solution = view.substr(puz::kHeaderSize, count);
  const std::string_view player = view.substr(puz::kHeaderSize + count, count);
  put(puz::kHeaderSum, cib);
  put(puz::kFileSum, puz::stringsChecksum(strings, puz::checksum(player, puz::checksum(solution, cib)), withNotes));
  const std::uint16_t parts[4] = {cib, puz::checksum(solution), puz::checksum(player),
                                  puz::stringsChecksum(strings, 0, withNotes)};
  for (int i = 0; i < 4; ++i) {
    bytes[puz::kMaskedLow + i] = static_cast<char>(puz::kMask[i] ^ (parts[i] & 0xFF));
    bytes[puz::kMaskedHigh + i] = static_cast<char>(puz::kMask[4 + i] ^ (parts[i] >> 8));
  }
}

TEST(Dialects, PuzFlagsAndChecksumsByVersion) {
  PuzzleDraft draft = smallDraft();
  draft.words.notes = "A note";
  const std::string written = puzFile(made(draft));

  std::string noSolution = written;
  noSolution[puz::kScrambled] = static_cast<char>(puz::kNoSolutionTag);
  resum(noSolution, 4, true);
  EXPECT_EQ(openPuzzle(noSolution).reason, "it has no solution");

  // Notes enter the checksums from version 1.3 on.
  std::string older = written;
  std::copy_n("1.2", 4, older.begin() + puz::kVersion);
  resum(older, 4, false);
  const OpenedPuzzle read = openPuzzle(older);
  ASSERT_TRUE(read.puzzle) << read.reason;
  EXPECT_TRUE(read.warnings.empty());
  EXPECT_EQ(read.puzzle->text().notes, "A note");
  resum(older, 4, true);
  EXPECT_EQ(openPuzzle(older).warnings,
            std::vector<std::string>{"its checksums do not match its contents; it may be damaged"});

  // A block in the player's grid where the solution has a letter.
  std::string blocked = written;
  blocked[puz::kHeaderSize + 9 + 5] = '.';
  EXPECT_EQ(openPuzzle(blocked).reason, "its grid has a block at row 2, column 3 where its solution has a letter");
}

// Squares whose answers are digits and signs open in every format, and so
// does a rebus answer of 32 letters; one of 33 is refused in every format.
TEST(Dialects, AnswersOfDigitsSignsAndLongRebusesInEveryFormat) {
  const std::string longest(32, 'Q');
  const Puzzle signs = made(smallDraft({"1", "B", "$", "D", "", "@", "F", "G", longest}));
  for (const PuzzleFormat format : kFormats) {
    const Puzzle back = opened(puzzleFile(signs, format), nameOf(format));
    EXPECT_EQ(back.square(0, 0).solution, "1") << nameOf(format);
    EXPECT_EQ(back.square(0, 2).solution, "$") << nameOf(format);
    EXPECT_EQ(back.square(1, 2).solution, "@") << nameOf(format);
    EXPECT_EQ(back.square(2, 2).solution, longest) << nameOf(format);
  }
  const Puzzle tooLong = made(smallDraft({"A", "B", "C", "D", "", "E", "F", "G", longest + "Q"}));
  for (const PuzzleFormat format : kFormats) {
    EXPECT_EQ(openPuzzle(puzzleFile(tooLong, format)).reason,
              "the answer of its square at row 3, column 3 is 33 letters long, and a square holds 32 at most")
        << nameOf(format);
  }
  EXPECT_EQ(Puzzle::make(smallDraft({"A", "B", "C", "D", "", "E", "F", "G", "\xC3\x91"})).reason,
            "a square's answer \"\xC3\x91\" has a character that vanto14 cannot play");
}

// A clue numbered for no word of the grid is refused in every format that
// numbers its clues (a .puz file gives its clues by the grid's numbering).
TEST(Dialects, CluesThatFitNoSquareAreRefused) {
  PuzzleDraft draft = smallDraft();
  draft.across.emplace_back(5, "Nowhere");
  const Puzzle stray = made(draft);
  for (const PuzzleFormat format : {PuzzleFormat::ipuz, PuzzleFormat::jpz, PuzzleFormat::xd})
    EXPECT_EQ(openPuzzle(puzzleFile(stray, format)).reason, "its clue 5 Across fits no square of its grid")
        << nameOf(format);
  EXPECT_EQ(opened(puzFile(stray), ".puz"), made(smallDraft()));  // one clue a word: the stray one has none

  const std::string huge = "2147483648";
  EXPECT_EQ(openPuzzle("ABC\nD#E\nFGH\n\n\nA" + huge + ". Far ~ ABC\nD1. Left ~ ADF\n").reason,
            "its clue 2147483648 Across fits no square of its grid");
  const std::string ipuz = puzzleFile(made(smallDraft()), PuzzleFormat::ipuz);
  std::string far = ipuz;
  const std::string firstAcross = "\"Across\": [\n      [\n        1,";
  far.replace(far.find(firstAcross), firstAcross.size(), "\"Across\": [[" + huge + ",");
  EXPECT_EQ(openPuzzle(far).reason, "its clue 2147483648 Across fits no square of its grid");
  std::string jpz = puzzleFile(made(smallDraft()), PuzzleFormat::jpz);
  jpz.replace(jpz.find("number=\"3\">Bottom"), 10, "number=\"" + huge + "\"");
  EXPECT_EQ(openPuzzle(jpz).reason, "its clue 2147483648 Across fits no square of its grid");
}

TEST(Dialects, IpuzBlockTheSolutionLacksIsRefused) {
  std::string ipuz = puzzleFile(made(smallDraft()), PuzzleFormat::ipuz);
  // The grid's middle square is a block; make its solution a letter.
  const std::size_t solution = ipuz.find("\"solution\"");
  ipuz.replace(ipuz.find("\"#\"", solution), 3, "\"X\"");
  EXPECT_EQ(openPuzzle(ipuz).reason, "its grid has a block at row 2, column 2 where its solution has a letter");
}

// Labels and list names are kept and written as read where the format holds
// them; the others say what they leave out, and their files read back.
TEST(Dialects, ClueLabelsAndListNamesAreKept) {
  PuzzleDraft draft = smallDraft();
  draft.across = {{1, "Top", "1-3"}, {0, "Anywhere", "\u2022"}, {0, "Placed by you"}, {3, "Bottom"}};
  draft.down = {{0, "Lettered", "F-7"}, {2, "Right"}};
  draft.acrossName = "Orizzontali";
  draft.downName = "Verticali";
  const Puzzle labelled = made(draft);
  for (const PuzzleFormat format : {PuzzleFormat::ipuz, PuzzleFormat::jpz}) {
    EXPECT_TRUE(writingLosses(labelled, format).empty()) << nameOf(format);
    EXPECT_EQ(opened(puzzleFile(labelled, format), nameOf(format)), labelled) << nameOf(format);
  }
  for (const PuzzleFormat format : {PuzzleFormat::puz, PuzzleFormat::xd}) {
    EXPECT_EQ(writingLosses(labelled, format),
              (std::vector<std::string>{"its clue labels (written as numbers)", "its clues without numbers",
                                        "the names of its clue lists"}))
        << nameOf(format);
    const Puzzle back = opened(puzzleFile(labelled, format), nameOf(format));
    EXPECT_EQ(back.clue(Direction::across, 1), "Top") << nameOf(format);
    EXPECT_EQ(back.clue(Direction::down, 2), "Right") << nameOf(format);
  }
}

TEST(Dialects, VarietyPuzzlesAreRefusedByTheirKind) {
  const std::string ipuz = puzzleFile(made(smallDraft()), PuzzleFormat::ipuz);
  std::string bands = ipuz;
  bands.replace(bands.find("\"Across\""), 8, "\"Rows\"");
  bands.replace(bands.find("\"Down\""), 6, "\"Bands\"");
  EXPECT_EQ(openPuzzle(bands).reason, "it is a marching-bands puzzle");
  std::string other = ipuz;
  other.replace(other.find("\"Down\""), 6, "\"Spokes\"");
  EXPECT_EQ(openPuzzle(other).reason,
            "it is a variety puzzle: its clues are listed as \"Spokes\", not Across and Down");
  std::string arrows = ipuz;
  arrows.replace(arrows.find("crossword#1"), 11, "crossword/arrowword#1");
  EXPECT_EQ(openPuzzle(arrows).reason, "it is an arrowword puzzle");
  std::string coded = ipuz;
  coded.replace(coded.find("0,\n      2\n"), 10, "0,\n      1\n");  // the top right square numbered 1 too
  EXPECT_EQ(openPuzzle(coded).reason, "it is a coded puzzle");

  // The same in the XML format: lists titled Rows and Bands, the bands'
  // words running round corners.
  std::string jpz = puzzleFile(made(smallDraft()), PuzzleFormat::jpz);
  jpz.replace(jpz.find("<b>Across</b>"), 13, "<b>Rows</b>");
  jpz.replace(jpz.find("<b>Down</b>"), 11, "<b>Bands</b>");
  jpz.replace(jpz.find("<word id=\"3\""), 0,
              "<word id=\"9\"><cells x=\"1\" y=\"1\"/><cells x=\"2\" y=\"1\"/>"
              "<cells x=\"3\" y=\"2\"/></word>");
  jpz.replace(jpz.find("clue word=\"3\""), 13, "clue word=\"9\"");
  EXPECT_EQ(openPuzzle(jpz).reason, "it is a marching-bands puzzle");
  const std::string codedJpz =
      "<rectangular-puzzle><coded><grid width=\"3\" height=\"3\"/></coded></rectangular-puzzle>";
  EXPECT_EQ(openPuzzle(codedJpz).reason, "it is a coded puzzle");
}

// What a writer cannot key is told, and every file it writes reads back.
TEST(Dialects, EveryExportReadsBack) {
  PuzzleDraft clueless = smallDraft();
  clueless.across.clear();
  clueless.down.clear();
  PuzzleDraft rebus;  // 6x6, every square a rebus of its own: more than the xd keys
  rebus.width = rebus.height = 6;
  for (int k = 0; k < 36; ++k) {
    PuzzleSquare square;
    square.solution = {static_cast<char>('A' + k % 26), static_cast<char>('A' + k / 26)};
    rebus.squares.push_back(square);
  }
  PuzzleDraft many;  // 21x21 with 441 rebus entries: more than a .puz file keys
  many.width = many.height = 21;
  for (int k = 0; k < 441; ++k) {
    PuzzleSquare square;
    square.solution = std::string(1, static_cast<char>('A' + k % 26)) + static_cast<char>('A' + k / 26) + "Q";
    many.squares.push_back(square);
  }
  for (const PuzzleDraft& draft : {clueless, rebus, many}) {
    const Puzzle puzzle = made(draft);
    for (const PuzzleFormat format : kFormats) {
      const std::vector<std::string> losses = writingLosses(puzzle, format);
      const Puzzle back = opened(puzzleFile(puzzle, format), nameOf(format));
      if (losses.empty()) {
        EXPECT_EQ(back.clues(Direction::across), puzzle.clues(Direction::across)) << nameOf(format);
        for (int cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
          EXPECT_EQ(back.square(back.rowOf(cell), back.columnOf(cell)),
                    puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell)))
              << nameOf(format) << " square " << cell;
        }
      } else {
        EXPECT_EQ(losses, std::vector<std::string>{"some of its rebus entries (but their first letters)"})
            << nameOf(format);
      }
    }
  }
  EXPECT_EQ(writingLosses(made(rebus), PuzzleFormat::xd).size(), 1u);
  EXPECT_EQ(writingLosses(made(many), PuzzleFormat::puz).size(), 1u);
  EXPECT_TRUE(writingLosses(made(rebus), PuzzleFormat::puz).empty());
}

}  // namespace
}  // namespace vanto
