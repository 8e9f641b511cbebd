// The damaged and unplayable copies of tests/data/puzzles/damaged (made by
// make_damaged.py): each is refused with its reason, or opened with a
// warning where only a checksum is wrong, or opened as the diagramless
// puzzle it is marked as. The sanitizer build runs these too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "formats/puzzle_file.h"

namespace vanto {
namespace {

// Opens puzzle files from memory and compares the outcome with a table of expected reasons and
// warnings. The table and the folder are tied together: one test runs each row, and another fails
// for a folder entry that has no row. A last test cuts good files short and asks only for a
// definite outcome. openPuzzle is given bytes and no file name, so the format has to be found from
// the contents.
const std::string kFolder = std::string(VANTO14_SOURCE_DIR) + "/tests/data/puzzles/damaged/";

// Binary mode keeps line endings and zero bytes as they are on disk. A file that cannot be opened
// gives an empty string and no error, so the caller sees it as empty input.
std::string bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Each row fills exactly one of reason and warning. The other is "" and never null, because the
// test builds std::string objects from these pointers.
struct Case {
  const char* file;
  const char* reason;   // the refusal; empty when the file opens
  const char* warning;  // a warning it opens with
};

constexpr Case kCases[] = {
    {"cafe-corners-bad-json.ipuz", "it is not a JSON document", ""},
    {"cafe-corners-bad-xml.jpz", "its XML is not well-formed", ""},
    // A bar that cuts a word in two leaves a clue without its word.
    {"cafe-corners-barred.ipuz", "its clue 16 Across fits no square of its grid", ""},
    {"cafe-corners-barred.jpz", "its clue 16 Across fits no square of its grid", ""},
    {"cafe-corners-cut-sections.puz", "", "its checksums do not match its contents; it may be damaged"},
    {"cafe-corners-diagramless.ipuz", "", ""},  // plays with its blocks shown
    {"cafe-corners-missing-cell.jpz", "its grid leaves out some cells", ""},
    {"cafe-corners-no-solution.ipuz", "it has no solution", ""},
    {"cafe-corners-says-22x22.jpz", "its grid leaves out some cells", ""},
    {"cafe-corners-says-30x30.ipuz", "its puzzle grid does not have the size it gives", ""},
    {"cafe-corners-sudoku.ipuz", "it is a sudoku puzzle", ""},
    {"cafe-corners-zip-damaged.jpz", "its zip archive is damaged", ""},
    {"cafe-corners-zip-truncated.jpz", "its zip archive is damaged", ""},
    {"deep-nesting.jpz", "its XML is nested too deeply", ""},
    {"empty.puz", "it is not a crossword file that vanto14 knows (.puz, .ipuz, .jpz or .xd)", ""},
    {"grand-stroll-no-solution.xd", "its grid has a square without a solution letter", ""},
    {"grand-stroll-ragged.xd", "its grid rows are not all the same length", ""},
    {"hearth-square-bad-checksum.puz", "", "its checksums do not match its contents; it may be damaged"},
    // Its kind was changed without its header's checksum.
    {"hearth-square-diagramless.puz", "", "its checksums do not match its contents; it may be damaged"},
    {"hearth-square-header-only.puz", "it ends inside its grid", ""},
    {"hearth-square-says-25x25.puz", "it ends inside its grid", ""},
    {"hearth-square-too-few-clues.puz", "it has fewer clues than its grid has words", ""},
    {"hearth-square-truncated.puz", "it ends before its clues do", ""},
    {"not-a-crossword.txt", "it is not a crossword file that vanto14 knows (.puz, .ipuz, .jpz or .xd)", ""},
};

TEST(DamagedFiles, EachIsRefusedWithItsReasonOrOpensWithAWarning) {
  for (const Case& c : kCases) {
    const OpenedPuzzle opened = openPuzzle(bytesOf(kFolder + c.file));
    EXPECT_EQ(opened.reason, c.reason) << c.file;
    // A puzzle must be present exactly when no reason is expected. A reader that gave both a
    // reason and a puzzle would fail here even with the right text.
    EXPECT_EQ(opened.puzzle.has_value(), std::string(c.reason).empty()) << c.file;
    // Only the first warning is compared. The empty list is turned into "" first, since indexing
    // it would be undefined, and so a refused file must also come without warnings.
    EXPECT_EQ(opened.warnings.empty() ? "" : opened.warnings[0], std::string(c.warning)) << c.file;
  }
}

TEST(DamagedFiles, EveryCopyInTheFolderIsInTheTable) {
  std::set<std::string> listed;
  for (const Case& c : kCases) listed.insert(c.file);
  // The iterator does not descend, so a subfolder would itself count as an unlisted entry.
  for (const auto& entry : std::filesystem::directory_iterator(kFolder))
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
}

// Every prefix of a good file is refused or read, never more: no read past
// the end, no hang.
TEST(DamagedFiles, EveryCutOfAGoodFileEndsCleanly) {
  const std::string folder = std::string(VANTO14_SOURCE_DIR) + "/tests/data/puzzles/";
  for (const char* name : {"hearth-square.puz", "hearth-square.ipuz", "hearth-square.jpz", "hearth-square.xd",
                           "hearth-square-stored.jpz", "cafe-corners-zipped.jpz"}) {
    const std::string bytes = bytesOf(folder + name);
    // The cuts fall at 0, 7, 14 and so on, so empty input comes first. The length stays below the
    // size, which keeps the whole file out of the loop.
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
      const OpenedPuzzle opened = openPuzzle(std::string_view(bytes).substr(0, length));
      // Where the cut falls decides which reason is given, so none is compared. What fails is a
      // result with neither a puzzle nor a reason.
      EXPECT_TRUE(opened.puzzle || !opened.reason.empty()) << name << " cut at " << length;
    }
  }
}

}  // namespace
}  // namespace vanto
