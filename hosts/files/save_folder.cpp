/*
 * Turns a folder setting into a path, creates that folder when needed, and joins file names to it.
 * The environment matters only for the special value; any other value passes through as given.
 * System errors come back as a result carrying the printable path and the reason.
 */
#include "hosts/files/save_folder.h"

#include "hosts/files/printable_name.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace vanto {

namespace {

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

IoResult failure(const std::string& path, int number) {
  return {kBadFileName, printableName(path) + ": " + std::strerror(number)};
}

}  // namespace

std::string saveFolderFor(std::string_view value, const char* xdgDataHome, const char* home, std::string& error) {
  if (value != kDataFolderValue) return std::string(value);
  if (xdgDataHome && xdgDataHome[0] == '/') return inFolder(xdgDataHome, "vanto14");
  if (home && home[0] != '\0') return inFolder(inFolder(home, ".local/share"), "vanto14");
  error = "neither XDG_DATA_HOME nor HOME is set";
  return {};
}

IoResult makeSaveFolder(const std::string& folder) {
  if (isFolder(folder)) return {};
  // Each missing folder on the way, from the top down.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    // For "/a/b" this tries "/a", then "/a/b"; a part ending in a slash, as in "a//b", is skipped.
    // EEXIST is no failure, since parents usually exist.
    if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      return failure(part, errno);
    }
    if (slash == std::string::npos) break;
  }
  // EEXIST also arises when a plain file has the name, so the outcome is checked again.
  if (!isFolder(folder)) return failure(folder, ENOTDIR);
  return {};
}

std::string inFolder(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

}  // namespace vanto
