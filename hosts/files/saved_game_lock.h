// One running game per saved-game file. A run holds a lock on a file beside
// the saved game, "." and its name and ".lock" (.vanto14.sav.lock), from
// before the game is read to the end of the run; a second run that would use
// the same file, through a link too, finds it held and does not start, so
// neither overwrites the other's game. The lock file is removed when the run
// ends; one a killed run left is taken over, as nobody holds its lock. A run
// that cannot have the lock at all (a read-only folder without the lock
// file, a file system without free inodes or without locks, something other
// than a file at the lock's name) does not start either: it could not keep
// a second run away. Each desktop host takes it where it chooses its saved
// game's file.
#pragma once

#include <string>

namespace vanto {

class SavedGameLock {
 public:
  enum class State {
    held,    // this run holds the lock
    busy,    // another running game holds it
    failed,  // no lock can be had here
  };

  SavedGameLock() = default;
  ~SavedGameLock();
  SavedGameLock(SavedGameLock&& other) noexcept;
  SavedGameLock& operator=(SavedGameLock&& other) noexcept;
  SavedGameLock(const SavedGameLock&) = delete;
  SavedGameLock& operator=(const SavedGameLock&) = delete;

  State state() const { return state_; }
  // The saved game the lock is for, links followed: what a busy run names.
  const std::string& game() const { return game_; }
  // Why a run that does not hold the lock does not start: "the game in PATH
  // is already open in another vanto14", or "cannot lock the game in PATH:
  // cannot make LOCK: Read-only file system".
  std::string reason() const;

  // Takes the lock for the saved game at savePath.
  static SavedGameLock take(const std::string& savePath);

 private:
  void release();

  State state_ = State::failed;
  std::string game_;
  std::string failure_;  // why the lock cannot be had
  std::string lockPath_;
  int fd_ = -1;
};

}  // namespace vanto
