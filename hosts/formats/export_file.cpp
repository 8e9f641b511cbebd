// --export FILE, written by the safe file writer, so a failed export never
// leaves a half-written puzzle where a player would open it.
#include "hosts/formats/export_file.h"

#include <cstdio>

#include "hosts/files/file_writer.h"
#include "hosts/formats/export_puzzle.h"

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
  const IoResult written = writeFileSafely(path, bytes);
  if (!written.ok()) {
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", path.c_str(), written.reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace vanto
