// One running game per saved-game file: the lock beside it is held for the
// run, refused to a second run (also through a link), gone when the run
// ends, and taken over from a run that was killed.
#include "hosts/files/saved_game_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Where no lock can be kept, the run goes on: nothing but a regular file is
// ever taken for the lock file.
TEST_F(SavedGameLockTest, NoLockWhereNoLockFileCanBeHad) {
  fs::create_directory(at(".vanto14.sav.lock"));
  EXPECT_EQ(SavedGameLock::take(at("vanto14.sav")).state(), State::unlocked);
  EXPECT_TRUE(fs::is_directory(at(".vanto14.sav.lock")));
  EXPECT_EQ(SavedGameLock::take(at("missing/vanto14.sav")).state(), State::unlocked);
}

}  // namespace
}  // namespace vanto
