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
#include <cstring>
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

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a link";
}

// The lock file, made if missing; read-only where the folder takes no new
// file but the lock file is there. -1 when it cannot be had as a file, with
// why in `failure`.
int openLockFile(const std::string& path, std::string& failure) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  const int madeError = errno;
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    struct stat named {};
    failure = ::lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)
                  ? printableName(path) + " is " + kindOf(named.st_mode) + ", not a file"
                  : "cannot make " + printableName(path) + ": " + std::strerror(madeError);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    failure = printableName(path) + " is " + kindOf(info.st_mode) + ", not a file";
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
    const int fd = openLockFile(lock.lockPath_, lock.failure_);
    if (fd < 0) return lock;
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) {
        lock.state_ = State::busy;
      } else {
        lock.failure_ = "cannot lock " + printableName(lock.lockPath_) + ": " + std::strerror(error);
      }
      return lock;
    }
    if (sameFile(fd, lock.lockPath_)) {
      lock.fd_ = fd;
      lock.state_ = State::held;
      return lock;
    }
    ::close(fd);  // removed by the run that held it as it ended: again
  }
  lock.failure_ = printableName(lock.lockPath_) + " keeps being replaced";
  return lock;
}

std::string SavedGameLock::reason() const {
  if (state_ == State::busy) return "the game in " + printableName(game_) + " is already open in another vanto14";
  return "cannot lock the game in " + printableName(game_) + ": " + failure_;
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
      failure_(std::move(other.failure_)),
      lockPath_(std::move(other.lockPath_)),
      fd_(std::exchange(other.fd_, -1)) {}

SavedGameLock& SavedGameLock::operator=(SavedGameLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = other.state_;
    game_ = std::move(other.game_);
    failure_ = std::move(other.failure_);
    lockPath_ = std::move(other.lockPath_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace vanto
