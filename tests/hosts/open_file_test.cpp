// Crossword files on disk: opened whole, to convert or to play, with the
// reasons a player reads when a file is none or cannot be played.
#include <gtest/gtest.h>

#include <filesystem>

#include "hosts/formats/export_file.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

// Ends in a slash, so file names are appended directly and the bare constant serves as the path of
// an existing folder.
const std::string kFolder = std::string(VANTO14_SOURCE_DIR) + "/tests/data/puzzles/";

TEST(OpenFile, OpensFromDiskAndRefusesWhatIsNoFile) {
  EXPECT_TRUE(openPuzzleFile(kFolder + "grand-stroll.jpz").puzzle);
  const OpenedPuzzle missing = openPuzzleFile(kFolder + "no-such-puzzle.puz");
  EXPECT_FALSE(missing.puzzle);
  EXPECT_EQ(missing.reason, "there is no such file");
  EXPECT_EQ(openPuzzleFile(kFolder).reason, "it is a folder");
  EXPECT_EQ(openPuzzleFileToPlay(kFolder).reason, "it is a folder");
  EXPECT_EQ(openRefusal("a.puz", "it is a barred puzzle"), "vanto14: cannot open a.puz: it is a barred puzzle");
}

TEST(OpenFile, AGridLargerThanThePlayScreenIsConvertedButNotPlayed) {
  const std::string path = kFolder + "oversize/broad-meadow.ipuz";
  const OpenedPuzzle converted = openPuzzleFile(path);
  // Stops the test on failure, because the last comparison dereferences this puzzle.
  ASSERT_TRUE(converted.puzzle) << converted.reason;
  // Both sides are 25, over the limit of 21, so only opening to play refuses the file that just
  // opened for conversion.
  EXPECT_FALSE(openPuzzleFileToPlay(path).puzzle);
  EXPECT_EQ(openPuzzleFileToPlay(path).reason, "its grid is 25x25, and grids from 3x3 to 21x21 can be played");
  EXPECT_FALSE(openPuzzleForPlay(path));

  // Entered as the current directory by default, so the source path read below has to be absolute.
  testing::ScratchFolder folder{"vanto14-open-file"};
  const std::string written = (folder.path() / "meadow.xd").string();
  const std::optional<Puzzle> exported = openPuzzleForExport(path);
  ASSERT_TRUE(exported);
  EXPECT_EQ(exportPuzzleFile(written, *exported), 0);
  const OpenedPuzzle back = openPuzzleFile(written);
  ASSERT_TRUE(back.puzzle) << back.reason;
  // The puzzle went from .ipuz through .xd and back, so equality shows the export lost nothing
  // that Puzzle's comparison covers.
  EXPECT_EQ(*back.puzzle, *converted.puzzle);
}

}  // namespace
}  // namespace vanto
