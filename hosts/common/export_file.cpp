// --export FILE. The file is written beside its final place under a
// temporary name, flushed to disk and then renamed over FILE, so a failed
// export never leaves a half-written puzzle where a player would open it.
#include "hosts/common/export_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hosts/common/export_puzzle.h"

namespace vanto {

namespace {

bool endsWith(const std::string& text, const std::string& ending) {
  if (text.size() <= ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char letter = text[text.size() - ending.size() + i];
    if ((letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter) != ending[i]) return false;
  }
  return true;
}

bool writeAll(int descriptor, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (step < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(step);
  }
  return true;
}

// The folder's entry for the new name must reach the disk too.
void syncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
}

int replaceFile(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".part-" + std::to_string(::getpid());
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
  }
  bool ok = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  int failure = ok ? 0 : errno;
  if (::close(descriptor) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", path.c_str(), std::strerror(failure));
    return 1;
  }
  syncFolderOf(path);
  return 0;
}

}  // namespace

int exportPuzzleFile(const std::string& path) {
  std::string bytes;
  if (endsWith(path, ".ipuz")) {
    bytes = ipuzText(builtInPuzzleSheet());
  } else if (endsWith(path, ".puz")) {
    bytes = puzBytes(builtInPuzzleSheet());
  } else {
    std::fprintf(stderr, "vanto14: cannot export to %s: the file name must end in .ipuz or .puz\n", path.c_str());
    return 2;
  }
  return replaceFile(path, bytes);
}

}  // namespace vanto
