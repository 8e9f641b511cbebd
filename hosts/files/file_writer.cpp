// The safe file writer. A temporary file is created under a short random
// name with O_EXCL | O_NOFOLLOW, so no planted file or link is ever opened
// and any target name the file system accepts works. While it is written the
// temporary file is locked: a temporary file nobody holds a lock on was left
// by a killed write, and the next save of the folder removes it. The folder
// itself is locked too, shared from the creation of a temporary file to its
// lock and exclusively while stale ones are cleared, so a cleaner never meets
// a live temporary file before its writer has locked it.
#include "hosts/files/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

namespace vanto {
namespace {

constexpr int kMostLinksFollowed = 40;
constexpr int kNameAttempts = 16;
constexpr std::string_view kTemporaryPrefix = ".vanto14-";
constexpr std::size_t kTemporaryRandomLength = 10;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
// The folder lock is held for microseconds; waiting longer than this means a
// stopped process holds it.
constexpr int kFolderLockTries = 5000;
constexpr long kFolderLockPauseNs = 1000000;
// What the temporary file may show while it is written: at most the owner's
// reading and writing, and never more than the file it replaces.
constexpr mode_t kTemporaryMode = 0600;

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

IoResult notARegularFile(mode_t mode) {
  return {kPathAccessError, std::string("it is ") + kindOf(mode) + ", not a regular file"};
}

std::string randomName() {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
  std::string name(kTemporaryPrefix);
  for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) name += kNameLetters[pick(random)];
  return name;
}

// A new file of the program's own in the folder; -1 with errno on failure.
int createTemporary(const std::string& folder, mode_t mode, std::string& path) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    path = folder + "/" + randomName();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool isTemporaryName(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomLength || !name.starts_with(kTemporaryPrefix))
    return false;
  return name.substr(kTemporaryPrefix.size()).find_first_not_of(kNameLetters) == std::string_view::npos;
}

// The folder's lock (flock on the folder itself, so no file of its own is
// left behind). A folder that cannot be opened for it is written unlocked;
// it cannot be listed, so nobody clears it either.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  int fd() const { return fd_; }
  // Exclusive, for clearing, only if no writer is making a temporary file.
  bool tryExclusive() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
  // Shared, for making a temporary file; false when another holds it
  // exclusively for seconds on end (a stopped process).
  bool shared() const {
    if (fd_ < 0) return true;
    for (int attempt = 0; attempt < kFolderLockTries; ++attempt) {
      if (::flock(fd_, LOCK_SH | LOCK_NB) == 0) return true;
      if (errno != EWOULDBLOCK && errno != EINTR) return true;  // a file system without locks
      const timespec pause{0, kFolderLockPauseNs};
      ::nanosleep(&pause, nullptr);
    }
    return false;
  }
  void release() const {
    if (fd_ >= 0) ::flock(fd_, LOCK_UN);
  }

 private:
  int fd_;
};

// Removes the folder's temporary files that are the user's own, regular and
// unlocked, that is, left by a write that was killed. Call with the folder
// locked exclusively.
void clearStaleTemporaries(const FolderLock& folder) {
  const int listed = ::dup(folder.fd());
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return;
  }
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd, bytes.data() + written, bytes.size() - written, offset + static_cast<off_t>(written));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(put);
  }
  return true;
}

// The whole file from an open descriptor, or false.
bool readAll(int fd, off_t size, std::string& bytes) {
  bytes.assign(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    got += static_cast<std::size_t>(read);
  }
  return true;
}

// Rewrites a regular file in place. The bytes beyond the old length go first
// and are synced, so that a full disk fails before an old byte is touched
// (the file is then cut back to its old length); the rest then goes over the
// old bytes, in room the file already has, and the cut to the new length
// comes last. Should a step after the first fail all the same, the old bytes
// are put back; only when that fails too is the file left damaged, and the
// result says so. A file that cannot be opened for writing gives the reason
// why no temporary file was made.
WriteResult rewriteInPlace(const std::string& path, std::string_view bytes, const IoResult& noTemporary) {
  int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return noTemporary;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return notARegularFile(info.st_mode);
  }
  const off_t oldSize = info.st_size;
  const auto newSize = static_cast<off_t>(bytes.size());
  std::string old;
  const bool oldRead = readAll(fd, oldSize, old);
  auto finish = [fd](WriteResult result) {
    ::close(fd);
    return result;
  };

  // The room first: nothing old is touched yet.
  if (newSize > oldSize) {
    if (!writeAllAt(fd, bytes.substr(static_cast<std::size_t>(oldSize)), oldSize) || ::fsync(fd) != 0) {
      const IoResult failed = fileFailure(errno, "cannot write the file in place");
      const bool cutBack = ::ftruncate(fd, oldSize) == 0 && ::fsync(fd) == 0;
      return finish({failed, !cutBack});
    }
  }
  const std::string_view over = bytes.substr(0, static_cast<std::size_t>(std::min(oldSize, newSize)));
  if (writeAllAt(fd, over, 0) && (newSize >= oldSize || ::ftruncate(fd, newSize) == 0) && ::fsync(fd) == 0) {
    return finish({});
  }
  const IoResult failed = fileFailure(errno, "cannot write the file in place");
  const bool putBack = oldRead && writeAllAt(fd, old, 0) && ::ftruncate(fd, oldSize) == 0 && ::fsync(fd) == 0;
  return finish({failed, !putBack});
}

// The mode a new file gets from the process's umask, read without changing
// it; where the kernel does not tell it, as umask(2) gives it back.
mode_t newFileMode() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return 0666 & ~static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

IoResult followLinks(std::string& path) {
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return fileFailure(errno, "cannot read the link");
    link.resize(static_cast<std::size_t>(length));
    if (link.empty() || link.front() != '/') link.insert(0, folderOf(path) + "/");
    path = std::move(link);
  }
  return fileFailure(ELOOP, "cannot follow the link");
}

IoResult fileFailure(int osError, std::string_view what) {
  int number = kPathAccessError;
  switch (osError) {
    case ENOENT: number = kFileNotFound; break;
    case ENAMETOOLONG: number = kBadFileName; break;
    case EACCES:
    case EPERM:
    case EROFS: number = kPermissionDenied; break;
    case ENOSPC:
    case EDQUOT: number = kDiskFull; break;
    default: break;
  }
  return {number, std::string(what) + ": " + std::strerror(osError)};
}

WriteResult writeFileSafely(const std::string& path, std::string_view bytes, const WriteOptions& options) {
  std::string target = path;
  if (IoResult followed = followLinks(target); !followed.ok()) return followed;
  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return notARegularFile(old.st_mode);

  const std::string folder = folderOf(target);
  std::string temporary;
  int fd = -1;
  {
    const FolderLock folderLock(folder);
    // Clearing is housekeeping: a folder where another write is making its
    // temporary file just now is cleared by a later save.
    if (options.clearStaleTemporaries && folderLock.tryExclusive()) clearStaleTemporaries(folderLock);
    if (!folderLock.shared())
      return IoResult{kPathAccessError, "cannot create a temporary file: another save keeps the folder locked"};
    fd = createTemporary(folder, exists ? old.st_mode & kTemporaryMode : kTemporaryMode, temporary);
    if (fd < 0) {
      const IoResult failed = fileFailure(errno, "cannot create a temporary file");
      folderLock.release();
      if (options.rewriteInPlace && exists) return rewriteInPlace(target, bytes, failed);
      return failed;
    }
    // Held until the rename, so that no other save takes the file for stale.
    ::flock(fd, LOCK_EX);
  }
  auto abandon = [&](IoResult failed) {
    ::unlink(temporary.c_str());
    ::close(fd);
    return failed;
  };
  if (!writeAllAt(fd, bytes, 0)) return abandon(fileFailure(errno, "cannot write"));
  // The file's mode (and owner) only now that the bytes are in: until then
  // nobody the target does not let in may read the temporary file.
  if (exists) {
    // The owner first: changing it clears the set-user and set-group bits.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Not the user's to give away: the new file is the user's own.
    }
  }
  if (::fchmod(fd, exists ? old.st_mode & 07777 : newFileMode()) != 0)
    return abandon(fileFailure(errno, "cannot keep the file's permissions"));
  if (::fsync(fd) != 0) return abandon(fileFailure(errno, "cannot flush to disk"));
  // Something other than a file may have taken the name meanwhile.
  struct stat now {};
  if (::lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) return abandon(notARegularFile(now.st_mode));
  if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon(fileFailure(errno, "cannot replace the file"));
  ::close(fd);
  syncFolder(folder);
  return {};
}

}  // namespace vanto
