// Whole screens against committed goldens: each case runs the game on a key
// script through the headless host and compares the screenshot's colour
// numbers with tests/golden/NAME.png. On a difference the actual screen is
// written into the build tree as golden-actual/NAME-ACTUAL.png, and its path
// and the first differing pixel are named. VANTO14_UPDATE_GOLDENS=1 rewrites the goldens instead
// (tools/update_goldens.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "hosts/screenshots/screenshot.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  const char* name;
  const char* keys;
  const char* savedGame;             // written as vanto14.sav before the run; null: none
  const char* puzzleFile = nullptr;  // a puzzle file of the source tree; null: Puzzle #14
  // The screen's name stands for the case in test names and messages.
  friend void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }
};

// A game with C, A, T in 1 Across and the cursor on square 14.
const std::string kSavedGame = "CAT" + std::string(122, char(255)) + "\r\n 14 \r\n";

const GoldenCase kCases[] = {
    {"title", "idle idle", nullptr},
    {"play", "Space c Right a Right t Down Left z idle", nullptr},
    {"solution", "Space c a t \\ idle", nullptr},
    {"save_prompt", "Space c Esc idle", nullptr},
    {"continue_prompt", "Space idle", kSavedGame.c_str()},
    {"continued", "Space c idle", kSavedGame.c_str()},
    {"closing_notice", "Space Esc n idle", nullptr},
    // Puzzles from files: a 15x15 with circles and a rebus typed in, a 21x21
    // with a long clue wrapped, and a title of a puzzle's own words.
    {"play_15x15", "Space g Right o Right r Right s Right e Down Ins s t a r Enter Down idle", nullptr,
     "tests/data/puzzles/cafe-corners.ipuz"},
    {"play_21x21", "Space d Right u Right o Down e Right a Right x Down Ins s t a r Enter Left q idle", nullptr,
     "tests/data/puzzles/grand-stroll.ipuz"},
    // A barred 7x7 played to its solved ending, its bars drawn.
    {"play_barred",
     "Space o Right a Right f Right u Right s Right e Right s Right Down o Right u Right h Right a Right Down z Right "
     "e "
     "Right r Right o Right i Right n Right g Right Down e Right r Right v Right a Right Down e Right g Right o Right "
     "r "
     "Right e Right n Right t Right Down n Right w Right r Right o Right Down d Right u Right s Right k Right s Right "
     "u "
     "Right m idle",
     nullptr, "tests/data/puzzles/barred/between-bars.ipuz"},
    {"title_loaded", "idle idle", nullptr, "tests/data/puzzles/cafe-corners.ipuz"},
    // Puzzle #15 of the series, from its file: its own number, date and theme.
    {"series15_title", "idle idle", nullptr, "data/puzzles/puzzle-15.ipuz"},
    {"series15_play", "Space s Right a Right g Down r Down idle", nullptr, "data/puzzles/puzzle-15.ipuz"},
    // The solver's tools on Puzzle #14.
    {"help", "Space c Down F1 idle", nullptr},
    {"clue_list", "Space F5 Down Down idle", nullptr},
    {"checked_grid", "Space c Right x Right m F4 idle", nullptr},
    {"celebration", "Space F6 m a Shift+F4 idle", nullptr},
};

fs::path goldenPath(const std::string& name) {
  return fs::path(VANTO14_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

// Where a differing screen is kept for a look: the build tree, never the source.
fs::path actualPath(const std::string& name) {
  return fs::path(VANTO14_BINARY_DIR) / "golden-actual" / (name + "-ACTUAL.png");
}

std::string firstDifference(const IndexedImage& actual, const IndexedImage& golden) {
  if (actual.width != golden.width || actual.height != golden.height)
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", golden " +
           std::to_string(golden.width) + "x" + std::to_string(golden.height);
  for (std::size_t i = 0; i < actual.pixels.size(); ++i)
    if (actual.pixels[i] != golden.pixels[i]) {
      const int x = static_cast<int>(i % static_cast<std::size_t>(actual.width));
      const int y = static_cast<int>(i / static_cast<std::size_t>(actual.width));
      return "first difference at (" + std::to_string(x) + "," + std::to_string(y) + "): colour " +
             std::to_string(actual.pixels[i]) + ", golden " + std::to_string(golden.pixels[i]);
    }
  return {};
}

class GoldenScreen : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreen, MatchesItsGolden) {
  const GoldenCase& c = GetParam();
  testing::ScratchFolder folder{std::string("vanto14-golden-") + c.name};
  if (c.savedGame) std::ofstream("vanto14.sav", std::ios::binary) << c.savedGame;

  HeadlessOptions options;
  options.keysScript = c.keys;
  options.screenshotPath = (folder.path() / "shot.png").string();
  if (c.puzzleFile) options.puzzlePath = (fs::path(VANTO14_SOURCE_DIR) / c.puzzleFile).string();
  ASSERT_EQ(runHeadless(options), 0);
  IndexedImage actual;
  ASSERT_TRUE(readIndexedPng(options.screenshotPath, actual).ok());

  const fs::path golden = goldenPath(c.name);
  const fs::path actualCopy = actualPath(c.name);
  IndexedImage expected;
  const bool haveGolden = readIndexedPng(golden.string(), expected).ok();
  if (const char* update = std::getenv("VANTO14_UPDATE_GOLDENS"); update && std::string(update) == "1") {
    // Only a screen that changed is written: a golden with the same pixels
    // keeps its file, so an update shows in git as just the screens it moved.
    if (!haveGolden || !firstDifference(actual, expected).empty()) {
      ASSERT_TRUE(writeIndexedPng(actual, golden.string()).ok());
    }
    fs::remove(actualCopy);
    return;
  }
  ASSERT_TRUE(haveGolden) << "no golden " << golden;
  const std::string difference = firstDifference(actual, expected);
  if (difference.empty()) {
    fs::remove(actualCopy);
    return;
  }
  fs::create_directories(actualCopy.parent_path());
  const bool kept = writeIndexedPng(actual, actualCopy.string()).ok();
  ADD_FAILURE() << c.name << ": " << difference << "; "
                << (kept ? "the actual screen is in " + actualCopy.string() : "the actual screen could not be kept");
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace vanto
