// The lock is flock(2) on the lock file, so it goes with the process however
// the process ends. The file is removed at the end of the run while still
// locked; a run that opened it just before finds, once it has the lock, that
// the name no longer leads to what it locked, and starts over.
#include "hosts/files/saved_game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"

namespace vanto {

namespace {

constexpr int kOpenAttempts = 8;

std::string lockPathFor(const std::string& game) {
  const std::size_t slash = game.rfind('/');
  const std::string name = slash == std::string::npos ? game : game.substr(slash + 1);
  const std::string folder = folderOf(game);
  return (slash == std::string::npos ? std::string() : folder == "/" ? folder : folder + "/") + "." + name + ".lock";
}

// The lock file, made if missing; read-only where the folder takes no new
// file but the lock file is there. -1 when it cannot be had as a file.
int openLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool sameFile(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

SavedGameLock SavedGameLock::take(const std::string& savePath) {
  SavedGameLock lock;
  lock.game_ = savePath;
  if (!followLinks(lock.game_).ok()) lock.game_ = savePath;
  lock.lockPath_ = lockPathFor(lock.game_);
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    const int fd = openLockFile(lock.lockPath_);
    if (fd < 0) return lock;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) lock.state_ = State::busy;
      return lock;
    }
    if (sameFile(fd, lock.lockPath_)) {
      lock.fd_ = fd;
      lock.state_ = State::held;
      return lock;
    }
    ::close(fd);  // removed by the run that held it as it ended: again
  }
  return lock;
}

std::string SavedGameLock::busyReason() const {
  return "the game in " + printableName(game_) + " is already open in another vanto14";
}

void SavedGameLock::release() {
  if (fd_ < 0) return;
  if (sameFile(fd_, lockPath_)) ::unlink(lockPath_.c_str());
  ::close(fd_);
  fd_ = -1;
}

SavedGameLock::~SavedGameLock() { release(); }

SavedGameLock::SavedGameLock(SavedGameLock&& other) noexcept
    : state_(other.state_),
      game_(std::move(other.game_)),
      lockPath_(std::move(other.lockPath_)),
      fd_(std::exchange(other.fd_, -1)) {}

SavedGameLock& SavedGameLock::operator=(SavedGameLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = other.state_;
    game_ = std::move(other.game_);
    lockPath_ = std::move(other.lockPath_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace vanto
