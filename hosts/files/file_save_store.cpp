/*
 * Reads and writes the saved game's letters as a single file. Loading takes the bytes through
 * readSaveFile, which ClassicSaveStore also uses for its second file, then tests them with
 * emptyGameFault; a fault sends the path to refuseSave, which may rename the file. Storing hands
 * the bytes to writeFileSafely unchecked and adds only the message for a failure.
 */
#include "hosts/files/file_save_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

constexpr std::size_t kReadLimit = std::size_t(1) << 20;

// Why the game can neither offer nor keep the file, or nothing.
std::string emptyGameFault(std::string_view bytes) {
  const int whiteSquares = builtInPuzzle().whiteSquares();
  const SaveFileContents contents = parseSaveFile(bytes, whiteSquares);
  // Fewer squares than the grid has also count as letters here, so such a file passes without a
  // fault.
  const bool letters = contents.squares.size() < static_cast<std::size_t>(whiteSquares) ||
                       contents.squares.find_first_not_of(kEmptySquareByte) != std::string::npos;
  if (letters) return {};
  // The accepted form is rebuilt from the parsed cursor and compared byte for byte: for cursor 5
  // the second line must be a space, 5, a space and CR LF, so 05 or an extra trailing byte is
  // refused.
  const std::string written = std::string(static_cast<std::size_t>(whiteSquares), kEmptySquareByte) + "\r\n " +
                              std::to_string(contents.cursorCell) + " \r\n";
  return bytes == written ? std::string()
                          : std::string("it holds no letter and is not as the game writes an empty grid");
}

}  // namespace

IoResult readSaveFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fileFailure(errno, "cannot open");
  struct stat info {};
  // The error number is taken at once, since the close below may overwrite errno.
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
  // A short read can leave the size at 1048575, and a full 4096-byte one then carries it to
  // 1052671; the excess is cut here.
  if (bytes.size() > kReadLimit) bytes.resize(kReadLimit);
  return {};
}

IoResult FileSaveStore::load(std::string& bytes) {
  if (IoResult read = readSaveFile(path_, bytes); !read.ok()) return read;
  if (const std::string why = emptyGameFault(bytes); !why.empty()) {
    // Emptied so that a refused game never reaches the caller along with the error.
    bytes.clear();
    return refuseSave(path_, why, damaged_);
  }
  return {};
}

IoResult FileSaveStore::store(std::string_view bytes) {
  WriteResult written = writeFileSafely(path_, bytes, {.rewriteInPlace = true, .clearStaleTemporaries = true});
  if (written.ok()) return written;
  if (written.targetDamaged) {
    std::fprintf(
        stderr, "vanto14: the game was not saved to %s (%s), and the file there is damaged: its earlier game is lost\n",
        printableName(path_).c_str(), written.reason.c_str());
  } else {
    std::fprintf(stderr, "vanto14: the game was not saved to %s (%s); the earlier saved game is kept\n",
                 printableName(path_).c_str(), written.reason.c_str());
  }
  return written;
}

}  // namespace vanto
