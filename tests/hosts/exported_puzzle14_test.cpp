// Puzzle #14 written to its own .ipuz file and played from that file shows
// the built-in screens over a whole game, apart from the artwork the file has
// no place for. Each screen is played twice through the headless host, once
// built in and once from the file, and every pixel that differs must lie in
// one of the regions of kAllowed for that screen; each region must differ
// too, so the table says exactly where the two looks part. The reports (exit
// code, text cursor, solved) are the same byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/formats/export_file.h"
#include "hosts/headless/headless_host.h"
#include "hosts/screenshots/screenshot.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/grid_geometry.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

enum class Shown { title, play, solution, backToPlay, savePrompt, closingNotice };

struct GameScreen {
  Shown screen;
  const char* name;
  const char* keys;
};

// A whole game: the title, letters typed and erased (on numbered squares
// too), the solution view and the play screen after it, the save prompt and
// the closing notice.
const GameScreen kGame[] = {
    {Shown::title, "title", "idle idle"},
    {Shown::play, "play", "Space c a t Left Left Space Down Right m Right Space Down g Left Space g idle"},
    {Shown::solution, "solution", "Space c a t Left Left Space \\ idle"},
    {Shown::backToPlay, "back to play", "Space c a t \\ x Right Down idle"},
    {Shown::savePrompt, "save prompt", "Space c a t Esc idle"},
    {Shown::closingNotice, "closing notice", "Space c a t Esc n idle"},
};

struct Region {
  int left, top, right, bottom;  // pixels, inclusive
};

enum class Part { labelCorners, letters, themeArt, banner, solutionArt };

// Where the file's look may part from the built-in one, and why.
struct Allowed {
  Shown screen;
  Part part;
  const char* reason;
};
// clang-format off
const Allowed kAllowed[] = {
    {Shown::title,      Part::themeArt,     "the flag and the leaf belong to the theme; the file's notes carry the series' line"},
    {Shown::play,       Part::labelCorners, "the fixed label strings place numbers up to 3 units left of, or a pixel row off, the laid-out corner"},
    {Shown::play,       Part::letters,      "a laid-out square's letter stands a unit further right, clear of a two-digit number"},
    {Shown::play,       Part::banner,       "the fixed banner is artwork; the file's banner is laid out from its notes"},
    {Shown::solution,   Part::labelCorners, "as in play"},
    {Shown::solution,   Part::letters,      "as in play"},
    {Shown::solution,   Part::solutionArt,  "the fixed solution rows, ruling and grey blocks against the small grid of the solution"},
    {Shown::backToPlay, Part::labelCorners, "as in play"},
    {Shown::backToPlay, Part::letters,      "as in play"},
    {Shown::backToPlay, Part::banner,       "as in play"},
    {Shown::savePrompt, Part::labelCorners, "as in play"},
    {Shown::savePrompt, Part::letters,      "as in play"},
};
// clang-format on

// The top-left corner of each numbered square, where either look draws its
// number: from one unit inside the left line, 13 units across and the 10
// pixel rows below the top line.
std::vector<Region> labelCorners() {
  const Puzzle& puzzle = builtInPuzzle();
  const GridGeometry grid = GridGeometry::of(puzzle.width(), puzzle.height());
  std::vector<Region> corners;
  for (int row = 0; row < puzzle.height(); ++row)
    for (int column = 0; column < puzzle.width(); ++column)
      if (puzzle.numberAt(row, column) != 0) {
        const int top = gridPixelRow(grid.lineY(row));
        corners.push_back({grid.lineX(column) + 1, top + 1, grid.lineX(column) + 13, top + 10});
      }
  return corners;
}

// The band of each white square where either look draws its letter: from 11
// units inside the left line to the right line, above the cursor mark.
std::vector<Region> letterBands() {
  const Puzzle& puzzle = builtInPuzzle();
  const GridGeometry grid = GridGeometry::of(puzzle.width(), puzzle.height());
  std::vector<Region> bands;
  for (int cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    const int row = puzzle.rowOf(cell);
    const int column = puzzle.columnOf(cell);
    bands.push_back({grid.lineX(column) + 11, gridPixelRow(grid.lineY(row)) + 1, grid.lineX(column + 1) - 1,
                     gridPixelRow(grid.anchorY(row)) - 1});
  }
  return bands;
}

std::vector<Region> regionsOf(Part part) {
  switch (part) {
    case Part::labelCorners: return labelCorners();
    case Part::letters: return letterBands();
    case Part::themeArt: return {{16, 301, 624, 443}};     // the title's band below the box
    case Part::banner: return {{368, 112, 599, 303}};      // text rows 8-19, columns 47-75
    case Part::solutionArt: return {{352, 72, 630, 347}};  // the side panel
  }
  return {};
}

bool inside(const Region& region, int x, int y) {
  return x >= region.left && x <= region.right && y >= region.top && y <= region.bottom;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Played {
  IndexedImage shot;
  std::string report;
};

Played play(const fs::path& folder, const std::string& keys, const std::string& puzzleFile) {
  HeadlessOptions options;
  options.keysScript = keys;
  options.saveFolder = folder.string();
  options.screenshotPath = (folder / "shot.png").string();
  options.reportPath = (folder / "report.json").string();
  options.puzzlePath = puzzleFile;
  Played played;
  EXPECT_EQ(runHeadless(options), 0);
  EXPECT_TRUE(readIndexedPng(options.screenshotPath, played.shot).ok());
  played.report = contents(options.reportPath);
  return played;
}

TEST(ExportedPuzzle14, ShowsTheBuiltInScreensApartFromTheArtworkTheFileCannotCarry) {
  testing::ScratchFolder folder{"vanto14-exported-puzzle14"};
  const fs::path file = folder.path() / "p14.ipuz";
  ASSERT_EQ(exportPuzzleFile(file.string()), 0);

  for (const GameScreen& screen : kGame) {
    SCOPED_TRACE(screen.name);
    const fs::path builtInFolder = folder.path() / "built-in";
    const fs::path fileFolder = folder.path() / "file";
    fs::remove_all(builtInFolder);
    fs::remove_all(fileFolder);
    fs::create_directories(builtInFolder);
    fs::create_directories(fileFolder);
    const Played builtIn = play(builtInFolder, screen.keys, "");
    const Played fromFile = play(fileFolder, screen.keys, file.string());
    EXPECT_EQ(fromFile.report, builtIn.report);
    ASSERT_EQ(fromFile.shot.width, builtIn.shot.width);
    ASSERT_EQ(fromFile.shot.height, builtIn.shot.height);

    struct Counted {
      const Allowed* allowed;
      std::vector<Region> regions;
      int differences = 0;
    };
    std::vector<Counted> allowed;
    for (const Allowed& entry : kAllowed)
      if (entry.screen == screen.screen) allowed.push_back({&entry, regionsOf(entry.part)});

    int outside = 0;
    std::string firstOutside;
    for (int y = 0; y < builtIn.shot.height; ++y) {
      for (int x = 0; x < builtIn.shot.width; ++x) {
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(builtIn.shot.width) + static_cast<std::size_t>(x);
        if (builtIn.shot.pixels[at] == fromFile.shot.pixels[at]) continue;
        bool explained = false;
        for (Counted& counted : allowed)
          for (const Region& region : counted.regions)
            if (!explained && inside(region, x, y)) {
              ++counted.differences;
              explained = true;
            }
        if (!explained && outside++ == 0) firstOutside = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(outside, 0) << outside << " pixels differ outside the allowed regions, the first at " << firstOutside;
    for (const Counted& counted : allowed)
      EXPECT_GT(counted.differences, 0) << "nothing differs where the table allows it: " << counted.allowed->reason;
  }
}

}  // namespace
}  // namespace vanto
