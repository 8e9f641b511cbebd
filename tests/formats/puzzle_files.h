// The test puzzles of tests/data/puzzles/ as the format tests read them: a
// file's bytes, and the puzzle it opens to (a failed expectation, and an
// empty grid, when it does not open cleanly).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "formats/puzzle_file.h"

namespace vanto::testing {

inline const std::string kPuzzleFolder = std::string(VANTO14_SOURCE_DIR) + "/tests/data/puzzles/";

inline std::string puzzleBytes(const std::string& path) {
  std::ifstream file(kPuzzleFolder + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline Puzzle openedCleanly(const std::string& path) {
  OpenedPuzzle result = openPuzzle(puzzleBytes(path));
  EXPECT_TRUE(result.puzzle) << path << ": " << result.reason;
  EXPECT_TRUE(result.warnings.empty()) << path << ": " << (result.warnings.empty() ? "" : result.warnings[0]);
  return result.puzzle ? *result.puzzle : *Puzzle::make({}).puzzle;
}

}  // namespace vanto::testing
