#include "hosts/files/damaged_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hosts/files/printable_name.h"

namespace vanto {
namespace {

constexpr int kMostKeptFiles = 1000;

// Renames without ever replacing a file: renameat2's RENAME_NOREPLACE, or a
// hard link and an unlink where the file system has no such rename, or, with
// no hard links either, a rename to a name seen free (the saved game's lock
// keeps other runs of the game away meanwhile). 0, or the error number
// (EEXIST when the name is taken).
int renameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP && errno != EMLINK) return errno;
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string keepSaveAside(const std::string& path, std::string_view why) {
  const std::string shown = printableName(path);
  int error = EEXIST;
  for (int number = 1; number <= kMostKeptFiles && error == EEXIST; ++number) {
    std::string kept = path + ".damaged-" + std::to_string(number);
    error = renameWithoutReplacing(path, kept);
    if (error == 0) {
      std::fprintf(stderr,
                   "vanto14: the saved game in %s cannot be read (%.*s); it is kept as %s, and play starts afresh\n",
                   shown.c_str(), static_cast<int>(why.size()), why.data(), printableName(kept).c_str());
      return kept;
    }
  }
  std::fprintf(stderr,
               "vanto14: the saved game in %s cannot be read (%.*s) and cannot be kept aside (%s); play starts "
               "afresh, and a save replaces it\n",
               shown.c_str(), static_cast<int>(why.size()), why.data(), std::strerror(error));
  return {};
}

IoResult refuseSave(const std::string& path, std::string_view why, DamagedSaves damaged) {
  if (damaged == DamagedSaves::keepAside) keepSaveAside(path, why);
  return {kFileNotFound, "the saved game there cannot be read: " + std::string(why)};
}

}  // namespace vanto
