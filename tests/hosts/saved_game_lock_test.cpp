// One running game per saved-game file: the lock beside it is held for the
// run, refused to a second run (also through a link), gone when the run
// ends, taken over from a run that was killed, and never had where no lock
// file can be.
#include "hosts/files/saved_game_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;
using State = SavedGameLock::State;

class SavedGameLockTest : public ::testing::Test {
 protected:
  testing::ScratchFolder folder_{"vanto14-game-lock", testing::ScratchFolder::Enter::no};
  std::string at(const std::string& name) const { return (folder_.path() / name).string(); }
};

TEST_F(SavedGameLockTest, ASecondRunIsRefusedUntilTheFirstEnds) {
  fs::create_directory(at("elsewhere"));
  fs::create_symlink(at("vanto14.sav"), at("elsewhere/vanto14.sav"));
  {
    const SavedGameLock first = SavedGameLock::take(at("vanto14.sav"));
    ASSERT_EQ(first.state(), State::held);
    EXPECT_TRUE(fs::exists(at(".vanto14.sav.lock")));
    EXPECT_EQ(SavedGameLock::take(at("vanto14.sav")).state(), State::busy);
    const SavedGameLock linked = SavedGameLock::take(at("elsewhere/vanto14.sav"));
    EXPECT_EQ(linked.state(), State::busy);
    EXPECT_EQ(linked.game(), at("vanto14.sav"));                           // what the message names
    EXPECT_EQ(SavedGameLock::take(at("other.sav")).state(), State::held);  // another file
  }
  EXPECT_FALSE(fs::exists(at(".vanto14.sav.lock")));
  EXPECT_FALSE(fs::exists(at(".other.sav.lock")));
  EXPECT_EQ(SavedGameLock::take(at("vanto14.sav")).state(), State::held);
}

// A killed run leaves its lock file, but no lock: the next run takes it.
TEST_F(SavedGameLockTest, ALockFileLeftByAKilledRunIsTakenOver) {
  const pid_t child = ::fork();
  if (child == 0) {
    const SavedGameLock lock = SavedGameLock::take(at("vanto14.sav"));
    ::_exit(lock.state() == State::held ? 0 : 1);  // no destructor runs: as if killed
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(fs::exists(at(".vanto14.sav.lock")));
  EXPECT_EQ(SavedGameLock::take(at("vanto14.sav")).state(), State::held);
  EXPECT_FALSE(fs::exists(at(".vanto14.sav.lock")));
}

// Where no lock can be had, no run may start: each says why, and nothing but
// a regular file is ever taken for the lock file.
TEST_F(SavedGameLockTest, NoRunWhereNoLockFileCanBeHad) {
  fs::create_directory(at("folder"));
  fs::create_directory(at("folder/.vanto14.sav.lock"));
  fs::create_directory(at("fifo"));
  ASSERT_EQ(::mkfifo(at("fifo/.vanto14.sav.lock").c_str(), 0644), 0);
  fs::create_directory(at("link"));
  fs::create_symlink(at("elsewhere"), at("link/.vanto14.sav.lock"));
  std::ofstream(at("file")) << "a file, not a folder";
  const struct {
    std::string game, because;
  } kCases[] = {
      {"folder/vanto14.sav", at("folder/.vanto14.sav.lock") + " is a folder, not a file"},
      {"fifo/vanto14.sav", at("fifo/.vanto14.sav.lock") + " is a FIFO, not a file"},
      {"link/vanto14.sav", at("link/.vanto14.sav.lock") + " is a link, not a file"},
      {"missing/vanto14.sav", "cannot make " + at("missing/.vanto14.sav.lock") + ": No such file or directory"},
      {"file/vanto14.sav", "cannot make " + at("file/.vanto14.sav.lock") + ": Not a directory"},
  };
  for (const auto& [game, because] : kCases) {
    const SavedGameLock lock = SavedGameLock::take(at(game));
    EXPECT_EQ(lock.state(), State::failed) << game;
    EXPECT_EQ(lock.reason(), "cannot lock the game in " + at(game) + ": " + because);
  }
  EXPECT_TRUE(fs::is_directory(at("folder/.vanto14.sav.lock")));
  EXPECT_TRUE(fs::is_fifo(at("fifo/.vanto14.sav.lock")));
}

// A read-only file system: no lock file can be made there, but one that is
// there already is taken (read-only), as a lock needs no writing.
TEST_F(SavedGameLockTest, AReadOnlyFileSystemTakesOnlyALockFileItHas) {
  const std::string mounted = at("mounted");
  fs::create_directory(mounted);
  if (::geteuid() != 0 || std::system(("mount -t tmpfs -o size=64k tmpfs '" + mounted + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "cannot mount a file system here";
  fs::create_directory(mounted + "/kept");
  std::ofstream(mounted + "/kept/.vanto14.sav.lock") << "";
  ASSERT_EQ(std::system(("mount -o remount,ro '" + mounted + "'").c_str()), 0);
  State noneState{};
  State keptState{};
  std::string noneReason;
  {
    const SavedGameLock none = SavedGameLock::take(mounted + "/vanto14.sav");
    const SavedGameLock kept = SavedGameLock::take(mounted + "/kept/vanto14.sav");
    noneState = none.state();
    noneReason = none.reason();
    keptState = kept.state();
  }
  std::system(("umount '" + mounted + "'").c_str());
  EXPECT_EQ(noneState, State::failed);
  EXPECT_TRUE(noneReason.ends_with("/mounted/.vanto14.sav.lock: Read-only file system")) << noneReason;
  EXPECT_EQ(keptState, State::held);
}

}  // namespace
}  // namespace vanto
