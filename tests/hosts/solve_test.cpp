// Each test puzzle solved by keys, end to end through the headless host: a
// script that walks the grid with the arrow keys and types every square's
// solution (a rebus square by Ins, its letters and Enter; digits and signs
// typed as they are) ends with the
// report saying "solved"; saved and reopened, the game shows the same screen.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <queue>
#include <sstream>
#include <string>

#include "hosts/formats/export_file.h"
#include "hosts/headless/headless_host.h"
#include "hosts/screenshots/screenshot.h"
#include "puzzle/navigator.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// The shortest run of arrow keys from one square to another.
std::string arrowsBetween(const Puzzle& puzzle, CellIndex from, CellIndex to) {
  const std::pair<const char*, CellIndex (*)(const Puzzle&, CellIndex)> moves[] = {
      {"Right", cellRightOf}, {"Left", cellLeftOf}, {"Down", cellBelow}, {"Up", cellAbove}};
  std::map<CellIndex, std::string> reached{{from, ""}};
  std::queue<CellIndex> next;
  next.push(from);
  while (!reached.count(to) && !next.empty()) {
    const CellIndex cell = next.front();
    next.pop();
    for (const auto& [key, step] : moves) {
      const CellIndex there = step(puzzle, cell);
      if (reached.count(there)) continue;
      reached[there] = reached[cell] + key + " ";
      next.push(there);
    }
  }
  return reached[to];
}

// Capitals as small letters (the keys a person types), digits and signs as
// they are.
std::string lowerLetters(const std::string& answer) {
  std::string keys;
  for (const char c : answer) keys += std::string(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) + " ";
  return keys;
}

// From the title: every square in reading order.
std::string solvingKeys(const Puzzle& puzzle) {
  std::string keys = "Space ";
  CellIndex at = 1;
  for (CellIndex cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    keys += arrowsBetween(puzzle, at, cell);
    at = cell;
    const std::string& solution = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell)).solution;
    keys += solution.size() == 1 ? lowerLetters(solution) : "Ins " + lowerLetters(solution) + "Enter ";
  }
  return keys;
}

// The implicit move is noexcept; the JSON value's own move only asserts its
// invariant, which the check takes for a possible throw.
struct HeadlessRun {  // NOLINT(bugprone-exception-escape)
  IndexedImage screen;
  std::optional<bool> solved;  // the report's field; none without one
};

HeadlessRun runOn(const std::string& puzzlePath, const std::string& keys, const fs::path& folder) {
  HeadlessOptions options;
  options.keysScript = keys;
  options.puzzlePath = puzzlePath;
  options.saveFolder = folder.string();
  options.screenshotPath = (folder / "shot.png").string();
  options.reportPath = (folder / "report.json").string();
  HeadlessRun run;
  EXPECT_EQ(runHeadless(options), 0) << keys;
  EXPECT_TRUE(readIndexedPng(options.screenshotPath, run.screen).ok());
  std::ifstream in(options.reportPath);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json report = nlohmann::json::parse(text.str(), nullptr, false);
  if (report.is_object() && report.contains("solved") && report["solved"].is_boolean())
    run.solved = report["solved"].get<bool>();
  return run;
}

class SolvedByKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(SolvedByKeys, TellsTheCompletionAndReopensTheSavedGame) {
  const std::string path = (fs::path(VANTO14_SOURCE_DIR) / "tests" / "data" / "puzzles" / GetParam()).string();
  const OpenedPuzzle opened = openPuzzleFile(path);
  ASSERT_TRUE(opened.puzzle) << opened.reason;
  testing::ScratchFolder folder{"vanto14-solve"};
  const std::string keys = solvingKeys(*opened.puzzle);

  const HeadlessRun solved = runOn(path, keys + "idle", folder.path());
  EXPECT_EQ(solved.solved, true);

  // One square short is not solved.
  const std::string lastSquare = keys.substr(0, keys.rfind(' ', keys.size() - 2) + 1);
  EXPECT_EQ(runOn(path, lastSquare + "Space idle", folder.path()).solved, false);

  // Saved at the prompt, continued in the next run: the same screen.
  runOn(path, keys + "Esc y", folder.path());
  const HeadlessRun reopened = runOn(path, "Space c idle", folder.path());
  EXPECT_EQ(reopened.solved, true);
  EXPECT_TRUE(reopened.screen.pixels == solved.screen.pixels) << "the reopened game's screen differs";
}

INSTANTIATE_TEST_SUITE_P(TestPuzzles, SolvedByKeys,
                         ::testing::Values("hearth-square.puz", "cafe-corners.ipuz", "grand-stroll.xd",
                                           "cafe-corners.jpz", "barred/between-bars.ipuz", "barred/between-bars.jpz",
                                           "diagramless/find-the-blocks.puz", "hand-written/sums.ipuz"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace vanto
