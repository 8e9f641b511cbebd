/*
 * Keeps the saved game's bytes in one file without looking at what they hold. Loading opens,
 * checks and reads through one descriptor, so the file checked is the file read. Storing goes
 * through the shared safe writer; a failed save is reported on standard error and its result still
 * goes back to the caller.
 */
#include "hosts/files/file_save_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"

namespace vanto {
namespace {

constexpr std::size_t kReadLimit = std::size_t(1) << 20;

}  // namespace

IoResult readSaveFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fileFailure(errno, "cannot open");
  struct stat info {};
  // errno is taken at once, since the close below may overwrite it.
  const int statError = ::fstat(fd, &info) != 0 ? errno : 0;
  if (statError != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fileFailure(statError != 0 ? statError : S_ISDIR(info.st_mode) ? EISDIR : EINVAL, "not a readable file");
  }
  char buffer[4096];
  while (bytes.size() < kReadLimit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int osError = errno;
      ::close(fd);
      bytes.clear();
      return fileFailure(osError, "cannot read");
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  // The loop tests the limit only before a read, so 1,048,575 bytes and then a full 4096-byte read
  // overshoot it; the excess is cut off.
  if (bytes.size() > kReadLimit) bytes.resize(kReadLimit);
  return {};
}

IoResult FileSaveStore::store(std::string_view bytes) {
  IoResult written = writeFileSafely(path_, bytes, {.rewriteInPlace = true, .clearStaleTemporaries = true});
  if (!written.ok()) {
    std::fprintf(stderr, "vanto14: the game was not saved to %s (%s); the earlier saved game is kept\n",
                 printableName(path_).c_str(), written.reason.c_str());
  }
  return written;
}

}  // namespace vanto
