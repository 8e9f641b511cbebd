/*
 * Keeps one game in two files: the classic lines go through a FileSaveStore, the tools' section to
 * a second path derived from the first. Loading joins the two and storing splits them again, so
 * callers handle a single run of bytes. The letters' file alone decides the result of either call;
 * trouble with the tools' file is at most printed.
 */
#include "hosts/files/classic_save_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "flow/tool_save.h"
#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {

// vanto14.sav gives vanto14.tools, while a name without the ending, such as game, gives
// game.tools.
std::string toolsPathFor(const std::string& savePath) {
  constexpr std::string_view kEnding = ".sav";
  if (savePath.ends_with(kEnding)) return savePath.substr(0, savePath.size() - kEnding.size()) + ".tools";
  return savePath + ".tools";
}

ClassicSaveStore::ClassicSaveStore(const std::string& path, DamagedSaves damaged)
    : file_(path, damaged), toolsPath_(toolsPathFor(path)), damaged_(damaged) {}

IoResult ClassicSaveStore::load(std::string& bytes) {
  if (IoResult read = file_.load(bytes); !read.ok()) return read;
  std::string section;
  const IoResult read = readSaveFile(toolsPath_, section);
  if (read.error == kFileNotFound) return {};
  // Holds the first objection found; each later check runs only while it is empty, so an
  // unreadable file is never parsed.
  std::string why = read.ok() ? std::string() : read.reason;
  std::string lines;
  if (why.empty() && !splitSavedGame(bytes).section.empty()) why = "the saved game carries marks of its own";
  if (why.empty()) why = sectionLines(section, bytes, lines);
  if (why.empty()) {
    // This ToolState is thrown away: the lines are parsed into it only to learn whether they are
    // acceptable before the section joins bytes.
    ToolState tools(builtInPuzzle().whiteSquares());
    why = readToolLines(lines, builtInPuzzle().whiteSquares(), tools);
  }
  if (why.empty()) {
    bytes += section;
  } else if (damaged_ == DamagedSaves::keepAside) {
    std::fprintf(stderr, "vanto14: the saved game in %s is read without the tools' marks and time in %s (%s)\n",
                 printableName(file_.where()).c_str(), printableName(toolsPath_).c_str(), why.c_str());
  }
  return {};
}

IoResult ClassicSaveStore::store(std::string_view bytes) {
  const SavedGameParts parts = splitSavedGame(bytes);
  // The letters go first: when they fail, the tools' file is left untouched.
  IoResult written = file_.store(parts.classic);
  if (!written.ok()) return written;
  if (!parts.section.empty()) {
    const WriteResult tools = writeFileSafely(toolsPath_, parts.section, {.rewriteInPlace = true});
    if (!tools.ok()) {
      std::fprintf(stderr,
                   "vanto14: the game was saved to %s, but the tools' marks and time were not saved to %s (%s)\n",
                   printableName(file_.where()).c_str(), printableName(toolsPath_).c_str(), tools.reason.c_str());
    }
    return written;
  }
  // Nothing for the tools: an earlier game's file goes, so that it is never
  // read with this one.
  struct stat info {};
  // lstat looks at the name itself, so a link there stays, and a missing file passes without a
  // message.
  if (::lstat(toolsPath_.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(toolsPath_.c_str()) != 0) {
    std::fprintf(stderr, "vanto14: %s, an earlier game's, cannot be removed (%s)\n", printableName(toolsPath_).c_str(),
                 std::strerror(errno));
  }
  return written;
}

}  // namespace vanto
