#include "flow/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <charconv>
#include <string>

#include "platform/errors.h"

namespace vanto {
namespace {

inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathAccessError = 75;
inline constexpr int kDiskFull = 61;
inline constexpr std::size_t kReadLimit = std::size_t(1) << 20;

int errorNumberOf(int osError) {
  switch (osError) {
    case ENOENT: return kFileNotFound;
    case ENAMETOOLONG: return kBadFileName;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return kPathAccessError;
  }
}

FileResult failure(int osError, const char* what) {
  return {errorNumberOf(osError), std::string(what) + ": " + std::strerror(osError)};
}

}  // namespace

SaveFileContents parseSaveFile(std::string_view bytes) {
  SaveFileContents contents;
  // Line 1 runs up to its CR; the LF after the CR belongs to the line end.
  const std::size_t end = bytes.find('\r');
  const std::string_view line1 = bytes.substr(0, end);
  contents.squares = std::string(line1.substr(0, kWhiteSquares));
  if (end == std::string_view::npos) return contents;
  std::string_view rest = bytes.substr(end + 1);
  if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);

  // Line 2: a number with its sign place, leading blanks skipped.
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  int number = 0;
  const auto [next, status] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  const bool endsCleanly =
      next == rest.data() + rest.size() || *next == ' ' || *next == '\r' || *next == '\n' || *next == '\t';
  if (status == std::errc() && endsCleanly && number >= 1 && number <= kWhiteSquares) {
    contents.cursorCell = number;
  }
  return contents;
}

std::string formatSaveFile(const GameState& state) {
  std::string bytes;
  bytes.reserve(134);
  for (int cell = 1; cell <= kWhiteSquares; ++cell) {
    const CellEntry& entry = state.cellEntries[cell];
    bytes += entry.empty() ? kEmptySquareByte : entry.letter();
  }
  bytes += "\r\n ";
  bytes += std::to_string(state.cursorCell);
  bytes += " \r\n";
  return bytes;
}

FileResult readSaveFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failure(errno, "cannot open");
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int osError = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return failure(osError ? osError : EINVAL, "not a readable file");
  }
  char buffer[4096];
  while (bytes.size() < kReadLimit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int osError = errno;
      ::close(fd);
      bytes.clear();
      return failure(osError, "cannot read");
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (bytes.size() > kReadLimit) bytes.resize(kReadLimit);
  return {};
}

FileResult replaceFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return failure(errno, "cannot create a temporary file");
  auto abandon = [&](int osError, const char* what) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return failure(osError, what);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return abandon(errno, "cannot write");
    }
    written += static_cast<std::size_t>(put);
  }
  if (::fsync(fd) != 0) return abandon(errno, "cannot flush to disk");
  if (::close(fd) != 0) {
    const int osError = errno;
    ::unlink(temporary.c_str());
    return failure(osError, "cannot close");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int osError = errno;
    ::unlink(temporary.c_str());
    return failure(osError, "cannot replace the file");
  }
  // Make the rename itself durable; the new file is complete either way.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return {};
}

}  // namespace vanto
