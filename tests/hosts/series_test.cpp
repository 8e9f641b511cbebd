// The series the program brings: where its files are found, each puzzle
// played to its solved grid and its saved game opened again, and the listing
// of the series with each game's progress.
#include "hosts/series/series.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "hosts/files/puzzle_save.h"
#include "hosts/formats/export_file.h"
#include "hosts/headless/headless_host.h"
#include "hosts/program/command_line.h"
#include "hosts/screenshots/screenshot.h"
#include "platform/font.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// The puzzles are read from the source tree, so these tests need no installed copy.
const std::string kSeriesFolder = std::string(VANTO14_SOURCE_DIR) + "/data/puzzles";

TEST(SeriesFiles, AreLookedForBesideTheProgramThenWhereInstalled) {
  // The program's own name is cut off its path, leaving /opt/game/bin. The relative folder is
  // joined to that as it stands, with its ".." kept, and the absolute folder comes last.
  EXPECT_EQ(seriesFolders("/opt/game/bin/vanto14", "../share/vanto14/puzzles", "/usr/share/vanto14/puzzles"),
            (std::vector<std::string>{"/opt/game/bin/puzzles", "/opt/game/bin/../share/vanto14/puzzles",
                                      "/usr/share/vanto14/puzzles"}));
  // Without a program path there is nothing to look beside, so only the absolute folder is left.
  EXPECT_EQ(seriesFolders("", "../share/vanto14/puzzles", "/usr/share/vanto14/puzzles"),
            (std::vector<std::string>{"/usr/share/vanto14/puzzles"}));

  std::string error;
  // A folder without the file is passed over and the search goes on to the next one.
  EXPECT_EQ(seriesPuzzlePath(16, {"/nowhere", kSeriesFolder}, error), kSeriesFolder + "/puzzle-16.ipuz");
  EXPECT_EQ(seriesPuzzlePath(16, {"/nowhere", "/nor/here"}, error), "");
  EXPECT_EQ(error, "Puzzle #16 is not installed: no puzzle-16.ipuz (looked in /nowhere /nor/here)");
}

// The arrow keys step along a row or column to the next white square,
// wrapping at the edges: the shortest run of them from one square to another.
std::vector<std::string> arrowsBetween(const Puzzle& puzzle, int from, int to) {
  // The size is added before the remainder so that a step back from 0 wraps: in 15 rows, Up from
  // row 0 gives (0 - 1 + 15) % 15 = 14. The loop moves before it looks, and in a line with no
  // other white square it comes back to the one it left.
  const auto step = [&](int cell, int dRow, int dColumn) {
    int row = puzzle.rowOf(cell), column = puzzle.columnOf(cell);
    do {
      row = (row + dRow + puzzle.height()) % puzzle.height();
      column = (column + dColumn + puzzle.width()) % puzzle.width();
    } while (puzzle.isBlock(row, column));
    return puzzle.cellAt(row, column);
  };
  const std::vector<std::pair<std::string, std::pair<int, int>>> arrows = {
      {"Right", {0, 1}}, {"Left", {0, -1}}, {"Down", {1, 0}}, {"Up", {-1, 0}}};
  // Each square reached maps to the square before it and the key that led there, so the map also
  // tells which squares were visited. The entry for the start is never followed.
  std::map<int, std::pair<int, std::string>> cameFrom = {{from, {0, ""}}};
  std::deque<int> open = {from};
  // Squares are taken in the order they were reached, nearest first, so the first way found to the
  // target is a shortest one. When both squares are the same, neither this loop nor the walk back
  // runs and no keys result.
  while (!open.empty() && !cameFrom.count(to)) {
    const int cell = open.front();
    open.pop_front();
    for (const auto& [name, move] : arrows) {
      const int next = step(cell, move.first, move.second);
      // emplace leaves an existing entry alone, which keeps the earlier, shorter way and queues a
      // square only once.
      if (cameFrom.emplace(next, std::pair{cell, name}).second) open.push_back(next);
    }
  }
  std::vector<std::string> keys;
  // The walk runs from the target back to the start, so each key goes in at the front to end up in
  // typing order.
  for (int cell = to; cell != from; cell = cameFrom[cell].first) keys.insert(keys.begin(), cameFrom[cell].second);
  return keys;
}

// Past the title, every square's letter typed in reading order.
std::string solutionKeys(const Puzzle& puzzle) {
  std::string keys = "Space";
  int cursor = 1;
  for (int cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    for (const std::string& arrow : arrowsBetween(puzzle, cursor, cell)) keys += " " + arrow;
    const std::string& letters = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell)).solution;
    keys += " ";
    // Only the first letter is typed, and it must be a capital from A to Z: 'H' becomes 'h'.
    keys += static_cast<char>(letters[0] - 'A' + 'a');
    // Typing a letter is taken to leave the cursor on its square, so the next run of arrows starts
    // from here.
    cursor = cell;
  }
  return keys;
}

// Whether the text cells from (row, column) show the text in the colour.
bool showsText(const IndexedImage& image, int row, int column, const std::string& text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps characters above 127 from becoming negative indexes.
    const Glyph& glyph = kVgaFont[static_cast<std::uint8_t>(text[i])];
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Rows and columns count from 1 and a character is 8 by 16 pixels: row 19, column 47
        // starts at pixel (368, 288).
        const int px = 8 * (column - 1 + static_cast<int>(i)) + x, py = 16 * (row - 1) + y;
        // The highest bit of a glyph's row is its leftmost pixel.
        const bool on = (glyph[y] >> (7 - x)) & 1;
        // Unlit pixels must be colour 0, so the blanks in a text are checked too.
        if (image.pixels[static_cast<std::size_t>(py * image.width + px)] != (on ? colour : 0)) return false;
      }
    }
  }
  return true;
}

// The side panel's last banner row (row 19, 29 places from column 47), in yellow.
bool tellsSolved(const IndexedImage& image) { return showsText(image, 19, 47, "         * Solved! *         ", 14); }

// The parameter is the puzzle's number. Runs within one test share the scratch folder, which lets
// a later run open the game an earlier one saved.
class SeriesGame : public ::testing::TestWithParam<int> {
 protected:
  // Every call is a whole run from the title, and its screenshot replaces the last one. The checks
  // are EXPECT because ASSERT cannot be used in a function that returns a value.
  IndexedImage play(const std::string& keys) {
    HeadlessOptions options;
    options.keysScript = keys;
    options.puzzlePath = path_;
    options.screenshotPath = (folder_.path() / "shot.png").string();
    EXPECT_EQ(runHeadless(options), 0);
    IndexedImage image;
    EXPECT_TRUE(readIndexedPng(options.screenshotPath, image).ok());
    return image;
  }

  testing::ScratchFolder folder_{"vanto14-series"};
  std::string path_ = kSeriesFolder + "/" + seriesFileName(GetParam());
};

TEST_P(SeriesGame, PlaysToItsSolvedGridAndItsGameOpensAgain) {
  const OpenedPuzzle opened = openPuzzleFile(path_);
  // This must stop the test, since the next line dereferences the puzzle.
  ASSERT_TRUE(opened.puzzle) << opened.reason;
  const Puzzle& puzzle = *opened.puzzle;
  const std::string keys = solutionKeys(puzzle);

  EXPECT_TRUE(tellsSolved(play(keys + " idle")));
  // Leaving with the game saved, and coming back to it.
  play(keys + " Esc y");
  const std::string save = findPuzzleSave(folder_.path().string(), path_, puzzle);
  ASSERT_TRUE(fs::exists(save)) << save;
  // No answers are typed in this run, so the banner can only come from the saved game.
  EXPECT_TRUE(tellsSolved(play("Space c idle")));

  const std::string listing = seriesListing(folder_.path().string(), {kSeriesFolder});
  EXPECT_NE(listing.find("Puzzle #" + std::to_string(GetParam()) + "  "), std::string::npos) << listing;
  const std::size_t line = listing.find("Puzzle #" + std::to_string(GetParam()));
  // substr takes a length, hence the newline's position less the line's start.
  EXPECT_EQ(listing.substr(line, listing.find('\n', line) - line).ends_with("solved"), true) << listing;
}

// Range leaves out its end, so the + 1 there takes in the last puzzle; the + 1 at the start leaves
// out the first.
INSTANTIATE_TEST_SUITE_P(Weeks, SeriesGame, ::testing::Range(kFirstSeriesNumber + 1, kLastSeriesNumber + 1),
                         [](const ::testing::TestParamInfo<int>& week) {
                           // GoogleTest allows only letters, digits and underscores here, so the
                           // name has no "#".
                           return "Puzzle" + std::to_string(week.param);
                         });

TEST(SeriesListing, GivesEachPuzzleItsDateAndProgress) {
  testing::ScratchFolder folder{"vanto14-series-listing"};
  // A few letters of Puzzle #16, saved.
  HeadlessOptions options;
  // Three letters on three squares, then leaving with the game saved: the listing below counts
  // them as 3 of 129.
  options.keysScript = "Space s Right h Right e Esc y";
  options.puzzlePath = kSeriesFolder + "/puzzle-16.ipuz";
  ASSERT_EQ(runHeadless(options), 0);

  const std::string listing = seriesListing(folder.path().string(), {kSeriesFolder});
  // The whole text is compared, so order and column widths count as well. Lines go by number, not
  // date: #18 of June 19 stands before #19 of June 12.
  EXPECT_EQ(listing,
            "Puzzle #14  May 15, 1995    not started\n"
            "Puzzle #15  May 22, 1995    not started\n"
            "Puzzle #16  May 29, 1995    3 of 129 squares\n"
            "Puzzle #17  June 5, 1995    not started\n"
            "Puzzle #18  June 19, 1995   not started\n"
            "Puzzle #19  June 12, 1995   not started\n"
            "Puzzle #20  June 26, 1995   not started\n"
            "Puzzle #21  July 3, 1995    not started\n"
            "Puzzle #22  July 10, 1995   not started\n"
            "Puzzle #23  July 17, 1995   not started\n"
            "Puzzle #24  July 24, 1995   not started\n"
            "Puzzle #25  July 31, 1995   not started\n"
            "Puzzle #26  August 7, 1995  not started\n");
  // With no file there is no date to show, and its column stays blank so that the status still
  // lines up.
  EXPECT_NE(seriesListing(folder.path().string(), {"/nowhere"}).find("Puzzle #15                  not installed"),
            std::string::npos);
  // A damaged file is named as such, and the others are listed all the same.
  fs::create_directory(folder.path() / "puzzles");
  for (const auto& entry : fs::directory_iterator(kSeriesFolder))
    fs::copy_file(entry.path(), folder.path() / "puzzles" / entry.path().filename());
  // Opening the stream empties the copied file, and the temporary closes at the end of the
  // statement, so the cut-off JSON is on disk before the listing reads it.
  std::ofstream(folder.path() / "puzzles" / "puzzle-17.ipuz") << "{\"version\": ";
  const std::string damaged = seriesListing(folder.path().string(), {(folder.path() / "puzzles").string()});
  EXPECT_NE(damaged.find("Puzzle #17                  cannot be opened: "), std::string::npos) << damaged;
  EXPECT_NE(damaged.find("Puzzle #18  June 19, 1995   not started"), std::string::npos) << damaged;
}

TEST(SeriesListing, AGridLargerThanThePlayScreenIsNamedAndNotPlayed) {
  testing::ScratchFolder folder{"vanto14-series-oversize"};
  fs::create_directory(folder.path() / "puzzles");
  const fs::path large = folder.path() / "puzzles" / "puzzle-19.ipuz";
  // The copy takes a series file name because the listing finds puzzles by name.
  fs::copy_file(std::string(VANTO14_SOURCE_DIR) + "/tests/data/puzzles/oversize/broad-meadow.ipuz", large);
  const std::string listing = seriesListing(folder.path().string(), {(folder.path() / "puzzles").string()});
  EXPECT_NE(listing.find("Puzzle #19                  cannot be opened: its grid is 25x25, and grids from 3x3 to 21x21 "
                         "can be played"),
            std::string::npos)
      << listing;
  HeadlessOptions options;
  // On a puzzle that can be played, these keys would type a letter and leave with the game saved.
  options.keysScript = "Space a Esc y";
  options.puzzlePath = large.string();
  EXPECT_EQ(runHeadless(options), 2);
  // The one entry is the puzzles folder made above; a saved game would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);  // no game saved
}

}  // namespace
}  // namespace vanto
