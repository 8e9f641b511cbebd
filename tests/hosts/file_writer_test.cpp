// The safe file writer and the saved game's file store: replacing files whole,
// keeping links, permission bits and owners, refusing what is not a regular
// file, and clearing the temporary files that killed saves leave behind.
#include "hosts/files/file_writer.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "hosts/files/file_save_store.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FileWriter : public ::testing::Test {
 protected:
  testing::ScratchFolder folder_{"vanto14-writer", testing::ScratchFolder::Enter::no};
  fs::path at(const std::string& name) const { return folder_.path() / name; }
  std::string path_ = at("vanto14.sav").string();
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), {}));
  }
  void TearDown() override { fs::permissions(folder_.path(), fs::perms::owner_all, fs::perm_options::add); }
};

TEST_F(FileWriter, ReplacesTheWholeFileAndLeavesNothingElse) {
  ASSERT_TRUE(writeFileSafely(path_, "first, and longer").ok());
  ASSERT_TRUE(writeFileSafely(path_, "second").ok());
  std::string bytes;
  EXPECT_TRUE(readSaveFile(path_, bytes).ok());
  EXPECT_EQ(bytes, "second");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileWriter, AMissingSavedGameIsFileNotFound) {
  std::string bytes;
  EXPECT_EQ(readSaveFile(path_, bytes).error, kFileNotFound);
}

// vanto14.sav is read as the game reads it; the one kind of file it neither
// offers nor could have written, one without a letter in any other form than
// the empty grid's, is kept aside and told, so that no save replaces it unseen.
TEST_F(FileWriter, ASavedGameWithoutLettersInAnotherFormIsKeptAside) {
  const std::string empty(125, kEmptySquareByte);
  const struct {
    std::string bytes;
    bool kept;
  } kCases[] = {
      {empty + "\r\n 57 \r\n", false},                   // an empty grid, as the game writes it
      {"CAT" + empty.substr(3) + "\r\n 3 \r\n", false},  // letters are offered
      {"CAT" + empty.substr(3) + "\n 3 \n", false},      // in any form
      {"", false},                                       // a short line counts as letters
      {empty + "\n 57 \n", true},                        // LF line ends
      {empty + "\r\n 0 \r\n", true},                     // no such square
      {empty + "\r\n 057 \r\n", true},
      {empty + "\r\n", true},              // no cursor line
      {empty + "\xff\r\n 57 \r\n", true},  // a square too many
      {empty + "\r\n 57 \r\nrebus: 1=AB\r\n", true},
  };
  FileSaveStore store(path_);
  for (const auto& [bytes, kept] : kCases) {
    std::ofstream(path_, std::ios::binary) << bytes;
    std::string read;
    ::testing::internal::CaptureStderr();
    const IoResult loaded = store.load(read);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (kept) {
      EXPECT_EQ(loaded.error, kFileNotFound);
      EXPECT_EQ(said, "vanto14: the saved game in " + path_ +
                          " cannot be read (it holds no letter and is not as the game writes an empty grid); it is "
                          "kept as " +
                          path_ + ".damaged-1, and play starts afresh\n");
      EXPECT_EQ(bytesOf(path_ + ".damaged-1"), bytes);
      EXPECT_FALSE(fs::exists(path_));
      fs::remove(path_ + ".damaged-1");
    } else {
      EXPECT_TRUE(loaded.ok()) << said;
      EXPECT_EQ(read, bytes);
      EXPECT_EQ(said, "");
    }
  }
}

// Reading opens without blocking and takes regular files only, so a FIFO with
// no writer or an endless device is no saved game rather than a hang.
TEST_F(FileWriter, ReadingTakesRegularFilesOnly) {
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
  fs::create_directory(at("folder"));
  for (const std::string& path : {at("fifo").string(), at("folder").string(), std::string("/dev/zero")}) {
    std::string bytes = "stale";
    const IoResult read = readSaveFile(path, bytes);
    EXPECT_FALSE(read.ok()) << path;
    EXPECT_NE(read.reason.find("not a readable file"), std::string::npos) << read.reason;
    EXPECT_TRUE(bytes.empty()) << path;
  }
}

TEST_F(FileWriter, KeepsThePermissionBitsAndTheOwner) {
  ASSERT_TRUE(writeFileSafely(path_, "old").ok());
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path_.c_str(), kNobody, kNobody), 0);
  }
  ASSERT_TRUE(writeFileSafely(path_, "new").ok());
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
  }
  EXPECT_EQ(bytesOf(path_), "new");
}

TEST_F(FileWriter, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
  fs::create_directory(at("elsewhere"));
  std::ofstream(at("elsewhere/real")) << "old";
  fs::create_symlink("elsewhere/real", at("link"));
  fs::create_symlink("link", at("link to a link"));
  fs::create_symlink("elsewhere/not yet", at("dangling"));
  ASSERT_TRUE(writeFileSafely(at("link to a link").string(), "new").ok());
  ASSERT_TRUE(writeFileSafely(at("dangling").string(), "made").ok());
  EXPECT_TRUE(fs::is_symlink(at("link")));
  EXPECT_TRUE(fs::is_symlink(at("link to a link")));
  EXPECT_TRUE(fs::is_symlink(at("dangling")));
  EXPECT_EQ(bytesOf(at("elsewhere/real")), "new");
  EXPECT_EQ(bytesOf(at("elsewhere/not yet")), "made");
  EXPECT_EQ(static_cast<int>(std::distance(fs::directory_iterator(at("elsewhere")), {})), 2);
}

TEST_F(FileWriter, ClearsOnlyTheUsersOwnUnlockedTemporaryFiles) {
  const std::string stale = ".vanto14-abcdefghij", busy = ".vanto14-0123456789", foreign = ".vanto14-klmnopqrst",
                    linked = ".vanto14-uvwxyz0123", other = ".vanto14-notours";
  for (const std::string& name : {stale, busy, foreign, other}) std::ofstream(at(name)) << "leftover";
  fs::create_symlink(other, at(linked));
  // A save in progress holds its lock.
  const int held = ::open(at(busy).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(at(foreign).c_str(), kNobody, kNobody), 0);
  }

  ASSERT_TRUE(writeFileSafely(path_, "game", {.clearStaleTemporaries = true}).ok());
  ::close(held);
  EXPECT_FALSE(fs::exists(at(stale)));
  EXPECT_TRUE(fs::exists(at(busy)));
  EXPECT_EQ(fs::exists(at(foreign)), root);
  EXPECT_TRUE(fs::is_symlink(at(linked)));
  EXPECT_TRUE(fs::exists(at(other)));
  EXPECT_EQ(bytesOf(path_), "game");
}

// A writer holds the folder's lock, shared, from creating its temporary file
// to locking it: a save that comes meanwhile leaves that file alone however
// stale it looks, and a later save clears it.
TEST_F(FileWriter, NoTemporaryIsClearedWhileAnotherWriterIsMakingOne) {
  const std::string justMade = ".vanto14-abcdefghij";
  std::ofstream(at(justMade)) << "";
  const int folder = ::open(folder_.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(folder, LOCK_SH), 0);
  ASSERT_TRUE(writeFileSafely(path_, "game", {.clearStaleTemporaries = true}).ok());
  EXPECT_TRUE(fs::exists(at(justMade)));
  ::close(folder);
  ASSERT_TRUE(writeFileSafely(path_, "game", {.clearStaleTemporaries = true}).ok());
  EXPECT_FALSE(fs::exists(at(justMade)));
  EXPECT_EQ(entries(), 1u);
}

// A new file gets what the umask leaves of 0666, an old one keeps its mode;
// the temporary file never shows more than either (see the killed-saves test).
TEST_F(FileWriter, ANewFileTakesItsModeFromTheUmask) {
  struct Case {
    mode_t umask;
    unsigned mode;
  };
  for (const Case c : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}}) {
    const mode_t before = ::umask(c.umask);
    fs::remove(path_);
    const IoResult written = writeFileSafely(path_, "new");
    ::umask(before);
    ASSERT_TRUE(written.ok());
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode) << "umask " << c.umask;
  }
}

// Runs a write as an unprivileged user, since root may write into any folder.
int writeAsNobody(const std::string& path, std::string_view bytes, const WriteOptions& options) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(255);
    ::_exit(writeFileSafely(path, bytes, options).ok() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

TEST_F(FileWriter, AReadOnlyFolderTakesAnInPlaceRewriteOfAWritableFileOnly) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set the files' owner";
  ASSERT_TRUE(writeFileSafely(path_, "old game, a longer one").ok());
  const std::string theirs = at("theirs.sav").string();
  ASSERT_TRUE(writeFileSafely(theirs, "not nobody's").ok());
  ASSERT_EQ(::chown(path_.c_str(), kNobody, kNobody), 0);
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(writeAsNobody(path_, "new game", {}), 1);
  EXPECT_EQ(bytesOf(path_), "old game, a longer one");
  EXPECT_EQ(writeAsNobody(theirs, "new game", {.rewriteInPlace = true}), 1);
  EXPECT_EQ(bytesOf(theirs), "not nobody's");
  EXPECT_EQ(writeAsNobody(path_, "new game", {.rewriteInPlace = true}), 0);
  EXPECT_EQ(bytesOf(path_), "new game");
  EXPECT_EQ(entries(), 2u);
}

// A full disk where no temporary file can be made either (no inode left),
// so the saved game is rewritten in place: a game longer than the file's room
// fails before an old byte is touched, the old bytes stay and the store says
// so truly; one that fits is written whole.
TEST_F(FileWriter, AFullDiskLeavesTheOldBytesOfARewriteInPlace) {
  const std::string disk = at("disk").string();
  fs::create_directory(disk);
  if (::geteuid() != 0 ||
      std::system(("mount -t tmpfs -o size=16k,nr_inodes=3 tmpfs '" + disk + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "cannot mount a file system here";
  const std::string saved = disk + "/puzzle.sav";
  const std::string old(529, 'o');
  ASSERT_TRUE(writeFileSafely(saved, old).ok());
  {
    std::ofstream filler(disk + "/filler", std::ios::binary);
    const std::string block(1024, 'f');
    for (int k = 0; k < 64 && filler; ++k) filler << block << std::flush;
  }
  FileSaveStore store(saved);
  ::testing::internal::CaptureStderr();
  const IoResult longer = store.store(std::string(5000, 'n'));
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string afterLonger = bytesOf(saved);
  const IoResult fitting = store.store(std::string(600, 'm'));
  const std::string afterFitting = bytesOf(saved);
  const IoResult shorter = store.store("s");
  const std::string afterShorter = bytesOf(saved);
  const std::string entries = std::to_string(std::distance(fs::directory_iterator(disk), {}));
  std::system(("umount '" + disk + "'").c_str());

  EXPECT_EQ(longer.error, kDiskFull);
  EXPECT_EQ(said, "vanto14: the game was not saved to " + saved +
                      " (cannot write the file in place: No space left on device); the earlier saved game is kept\n");
  EXPECT_EQ(afterLonger, old);
  EXPECT_TRUE(fitting.ok()) << fitting.reason;
  EXPECT_EQ(afterFitting, std::string(600, 'm'));
  EXPECT_TRUE(shorter.ok()) << shorter.reason;
  EXPECT_EQ(afterShorter, "s");
  EXPECT_EQ(entries, "2");  // the game and the filler: nothing left behind
}

TEST_F(FileWriter, AFailedRenameKeepsTheOldFileByteForByte) {
  ASSERT_TRUE(writeFileSafely(path_, "old game").ok());
  // An immutable file cannot be replaced, not even by root.
  if (std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "this file system cannot mark a file immutable";
  }
  const IoResult result = writeFileSafely(path_, "new game");
  std::system(("chattr -i '" + path_ + "'").c_str());
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.reason.find("replace"), std::string::npos);
  EXPECT_EQ(bytesOf(path_), "old game");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace vanto
