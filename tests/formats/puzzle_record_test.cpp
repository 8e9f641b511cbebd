// Every test puzzle and every puzzle of the series, made into a record and
// read back, is the same puzzle with the same digest (its saved game is
// found by it); a crossword file is never taken for a record.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/puzzle_file.h"
#include "hosts/files/puzzle_save.h"
#include "puzzle/puzzle_record.h"
#include "puzzle_files.h"

namespace vanto {
namespace {

std::vector<std::filesystem::path> puzzleFilesUnder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string ending = entry.path().extension().string();
    if (entry.path().parent_path().filename() == "damaged") continue;
    if (ending == ".puz" || ending == ".ipuz" || ending == ".jpz" || ending == ".xd") files.push_back(entry.path());
  }
  return files;
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(PuzzleRecord, EveryPuzzleComesBackTheSame) {
  std::vector<std::filesystem::path> files = puzzleFilesUnder(testing::kPuzzleFolder);
  const std::vector<std::filesystem::path> series = puzzleFilesUnder(std::string(VANTO14_SOURCE_DIR) + "/data/puzzles");
  files.insert(files.end(), series.begin(), series.end());
  ASSERT_GE(series.size(), 12u);
  bool locked = false;
  for (const std::filesystem::path& path : files) {
    const std::string bytes = bytesOf(path);
    const OpenedPuzzle opened = openPuzzle(bytes);
    if (!opened.puzzle) continue;  // a file made to be refused for play
    const std::string record = puzzleRecord(*opened.puzzle);
    EXPECT_TRUE(looksLikePuzzleRecord(record));
    EXPECT_FALSE(looksLikePuzzleRecord(bytes)) << path;
    const RecordReading read = readPuzzleRecord(record);
    ASSERT_TRUE(read.puzzle) << path << ": " << read.reason;
    EXPECT_EQ(*read.puzzle, *opened.puzzle) << path;
    EXPECT_EQ(puzzleDigest(*read.puzzle), puzzleDigest(*opened.puzzle)) << path;
    EXPECT_EQ(puzzleRecord(*read.puzzle), record) << path;
    if (path.extension() == ".ipuz") {
      EXPECT_LT(record.size(), bytes.size()) << path;
    }
    locked = locked || opened.puzzle->solutionLocked();
  }
  EXPECT_TRUE(locked);  // a scrambled .puz among them
}

TEST(PuzzleRecord, CrosswordFilesAreNotRecords) {
  const RecordReading read = readPuzzleRecord(testing::puzzleBytes("cafe-corners.ipuz"));
  EXPECT_FALSE(read.puzzle);
  EXPECT_EQ(read.reason, "it is not a vanto14 puzzle record");
}

}  // namespace
}  // namespace vanto
