// Files in and out. A file is read whole, up to a size no crossword comes
// near, so a device or a huge file is refused rather than read for ever; it
// is written by the safe file writer, so a failed export never leaves a
// half-written puzzle where a player would open it.
#include "hosts/formats/export_file.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"

namespace vanto {

namespace {

// The file's bytes, or the reason they cannot be had.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    reason = errno == ENOENT ? "there is no such file" : std::strerror(errno);
    return false;
  }
  if (S_ISDIR(status.st_mode)) {
    reason = "it is a folder";
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    reason = "it is not a regular file";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    reason = std::strerror(errno);
    return false;
  }
  char buffer[65536];
  std::size_t got = 0;
  bool tooLarge = false;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, got);
    if (bytes.size() > kLargestPuzzleFile) {
      tooLarge = true;
      break;
    }
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (tooLarge) {
    reason = "it is too large to be a crossword file";
    return false;
  }
  if (failed) {
    reason = "it cannot be read";
    return false;
  }
  return true;
}

}  // namespace

OpenedPuzzle openPuzzleFile(const std::string& path) {
  std::string bytes;
  std::string reason;
  if (!readWholeFile(path, bytes, reason)) return {std::nullopt, reason, {}};
  return openPuzzle(bytes);
}

OpenedPuzzle openPuzzleFileToPlay(const std::string& path) {
  std::string bytes;
  std::string reason;
  if (!readWholeFile(path, bytes, reason)) return {std::nullopt, reason, {}};
  return openPuzzleToPlay(bytes);
}

namespace {

// The puzzle opened, or none after its line of refusal; its warnings told.
std::optional<Puzzle> toldOpening(const std::string& path, OpenedPuzzle opened) {
  if (!opened.puzzle) {
    std::fprintf(stderr, "%s\n", openRefusal(path, opened.reason).c_str());
    return std::nullopt;
  }
  for (const std::string& warning : opened.warnings)
    std::fprintf(stderr, "vanto14: %s: %s\n", printableName(path).c_str(), warning.c_str());
  return std::move(opened.puzzle);
}

}  // namespace

std::optional<Puzzle> openPuzzleForPlay(const std::string& path) {
  return toldOpening(path, openPuzzleFileToPlay(path));
}

std::optional<Puzzle> openPuzzleForExport(const std::string& path) { return toldOpening(path, openPuzzleFile(path)); }

namespace {

int writePuzzleFile(const std::string& path, const Puzzle& puzzle, bool tellLosses) {
  const std::optional<PuzzleFormat> format = puzzleFormatForName(path);
  if (!format) {
    std::fprintf(stderr, "vanto14: cannot export to %s: the file name must end in .puz, .ipuz, .jpz, .xd or .pdf\n",
                 printableName(path).c_str());
    return 2;
  }
  for (const std::string& refusal : {lockedExportRefusal(puzzle, *format), barredExportRefusal(puzzle, *format)}) {
    if (refusal.empty()) continue;
    std::fprintf(stderr, "vanto14: cannot export to %s: %s\n", printableName(path).c_str(), refusal.c_str());
    return 2;
  }
  for (const std::string& loss : tellLosses ? writingLosses(puzzle, *format) : std::vector<std::string>{})
    std::fprintf(stderr, "vanto14: %s: the file has no place for %s\n", path.c_str(), loss.c_str());
  const IoResult written = writeFileSafely(path, puzzleFile(puzzle, *format));
  if (!written.ok()) {
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", printableName(path).c_str(), written.reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int exportPuzzleFile(const std::string& path, const Puzzle& puzzle) { return writePuzzleFile(path, puzzle, true); }

// The built-in puzzle's files carry its date and publisher in their notes
// too: nothing is told missing.
int exportPuzzleFile(const std::string& path) { return writePuzzleFile(path, builtInPuzzleForExport(), false); }

}  // namespace vanto
