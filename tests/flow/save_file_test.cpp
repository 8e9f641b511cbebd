// The saved-game file's bytes: the exact format written, and the forgiving
// reading of damaged or foreign files.
#include "flow/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vanto {
namespace {

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SaveFileFormat, WritesLettersEmptySquaresAndTheCursorLine) {
  GameState state;
  state.cellEntries[1] = CellEntry::of('M');
  state.cellEntries[125] = CellEntry::of('S');
  struct Case {
    int cursor;
    std::string line2;
  };
  for (const Case& c : {Case{125, " 125 \r\n"}, Case{9, " 9 \r\n"}, Case{57, " 57 \r\n"}, Case{1, " 1 \r\n"}}) {
    state.cursorCell = c.cursor;
    const std::string bytes = formatSaveFile(state);
    ASSERT_EQ(bytes.size(), 127 + c.line2.size());
    EXPECT_EQ(bytes[0], 'M');
    EXPECT_EQ(bytes[1], kEmptySquareByte);
    EXPECT_EQ(bytes[124], 'S');
    EXPECT_EQ(bytes.substr(125, 2), "\r\n");
    EXPECT_EQ(bytes.substr(127), c.line2);
  }
}

TEST(SaveFileFormat, ReadsBackWhatItWrote) {
  GameState state;
  for (int cell = 1; cell <= kWhiteSquares; cell += 3) state.cellEntries[cell] = CellEntry::of(char('A' + cell % 26));
  state.cursorCell = 88;
  const SaveFileContents contents = parseSaveFile(formatSaveFile(state));
  EXPECT_EQ(contents.cursorCell, 88);
  ASSERT_EQ(contents.squares.size(), 125u);
  EXPECT_EQ(contents.squares[0], 'B');
  EXPECT_EQ(contents.squares[1], kEmptySquareByte);
}

TEST(SaveFileReading, DamagedAndForeignFilesGiveSafeValues) {
  const std::string full(125, kEmptySquareByte);
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t squares;
    int cursor;
  };
  const Case cases[] = {
      {"empty file", "", 0, 1},
      {"short line 1, no line 2", "HELLO", 5, 1},
      {"short line 1", "HELLO\r\n 9 \r\n", 5, 9},
      {"long line 1 is cut at 125", std::string(200, 'A') + "\r\n 7 \r\n", 125, 7},
      {"missing cursor line", full + "\r\n", 125, 1},
      {"non-numeric cursor", full + "\r\n abc \r\n", 125, 1},
      {"cursor 0", full + "\r\n 0 \r\n", 125, 1},
      {"cursor 126", full + "\r\n 126 \r\n", 125, 1},
      {"negative cursor", full + "\r\n-5 \r\n", 125, 1},
      {"huge cursor", full + "\r\n 99999999999 \r\n", 125, 1},
      {"cursor followed by junk", full + "\r\n 12x\r\n", 125, 1},
      {"CR without LF", full + "\r 33 \r\n", 125, 33},
  };
  for (const Case& c : cases) {
    const SaveFileContents contents = parseSaveFile(c.bytes);
    EXPECT_EQ(contents.squares.size(), c.squares) << c.name;
    EXPECT_EQ(contents.cursorCell, c.cursor) << c.name;
  }
}

class SaveFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("vanto14-save-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "vanto14.sav").string();
  }
  void TearDown() override {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder_);
  }
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }
  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(SaveFileOnDisk, WritesAndReadsTheFile) {
  ASSERT_EQ(replaceFileAtomically(path_, "first").error, 0);
  ASSERT_EQ(replaceFileAtomically(path_, "second").error, 0);
  std::string bytes;
  EXPECT_EQ(readSaveFile(path_, bytes).error, 0);
  EXPECT_EQ(bytes, "second");
  EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(SaveFileOnDisk, MissingFileIsFileNotFound) {
  std::string bytes;
  EXPECT_EQ(readSaveFile(path_, bytes).error, 53);
}

TEST_F(SaveFileOnDisk, AFolderOfThatNameCannotBeReadNorReplaced) {
  std::filesystem::create_directory(path_);
  std::string bytes;
  const FileResult read = readSaveFile(path_, bytes);
  EXPECT_NE(read.error, 0);
  EXPECT_FALSE(read.reason.empty());
  EXPECT_NE(replaceFileAtomically(path_, "game").error, 0);  // the rename fails
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_EQ(filesInFolder(), 1u);
}

// Runs the save as an unprivileged user, since root may write into any folder.
int saveAsUnprivilegedUser(const std::string& path, std::string_view bytes) {
  if (::geteuid() != 0) return replaceFileAtomically(path, bytes).error;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
    ::_exit(replaceFileAtomically(path, bytes).error == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

TEST_F(SaveFileOnDisk, AReadOnlyFolderKeepsTheOldFileByteForByte) {
  ASSERT_EQ(replaceFileAtomically(path_, "old game").error, 0);
  namespace fs = std::filesystem;
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  const int result = saveAsUnprivilegedUser(path_, "new game");
  ASSERT_NE(result, 255) << "could not drop privileges";
  EXPECT_NE(result, 0);
  EXPECT_EQ(bytesOf(path_), "old game");
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SaveFileOnDisk, AFailedRenameKeepsTheOldFileByteForByte) {
  ASSERT_EQ(replaceFileAtomically(path_, "old game").error, 0);
  // An immutable file cannot be replaced, not even by root.
  if (std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "this file system cannot mark a file immutable";
  }
  const FileResult result = replaceFileAtomically(path_, "new game");
  std::system(("chattr -i '" + path_ + "'").c_str());
  EXPECT_NE(result.error, 0);
  EXPECT_NE(result.reason.find("replace"), std::string::npos);
  EXPECT_EQ(bytesOf(path_), "old game");
  EXPECT_EQ(filesInFolder(), 1u);
}

}  // namespace
}  // namespace vanto
