// What the fuzz targets share: a finding that stops the run with its reason, a
// scratch folder of the process's own on a memory-backed file system where
// one exists (saves sync to disk), whole-file reads and writes, the rules
// every saved-game file the program writes must keep.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/game_state.h"

namespace vanto::fuzz {

[[noreturn]] inline void finding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}
inline void require(bool holds, const std::string& what) {
  if (!holds) finding(what);
}

// A folder of the process's own, removed with everything in it when the
// process ends normally (libFuzzer's -runs and -max_total_time both end so).
// The folder's base is $VANTO14_FUZZ_SCRATCH when set, so that tools/fuzz.sh
// can also clear what a crashed run leaves; otherwise /dev/shm where it
// exists.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    const char* chosen = std::getenv("VANTO14_FUZZ_SCRATCH");
    const std::filesystem::path base = chosen && chosen[0] != '\0' ? chosen
                                       : std::filesystem::is_directory("/dev/shm", error)
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vanto14-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) finding("cannot make a scratch folder under " + base.string());
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Made at the first call; the static's own destructor removes it at exit.
inline const std::filesystem::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path();
}

inline void writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  require(out.good(), "cannot write " + path.string());
}

inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, so that a target can tell a file left behind.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// A saved game as the program writes it: 125 bytes, each a capital letter or
// byte 255 for an empty square, CR LF, the cursor square 1..125 between
// blanks, CR LF; its squares and cursor are those of the state it was saved
// from.
inline void requireSavedFileOf(std::string_view bytes, const GameState& state) {
  constexpr std::size_t kSquares = puzzle14::kWhiteSquares;
  require(bytes.size() >= kSquares + 6, "saved file too short: " + std::to_string(bytes.size()) + " bytes");
  for (std::size_t i = 0; i < kSquares; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const CellEntry& entry = state.cellEntries[i + 1];
    const bool empty = byte == 255;
    if (!empty && (byte < 'A' || byte > 'Z'))
      finding("saved square " + std::to_string(i + 1) + " is byte " + std::to_string(byte));
    if (entry != (empty ? CellEntry() : CellEntry::of(static_cast<char>(byte))))
      finding("saved square " + std::to_string(i + 1) + " differs from the game");
  }
  const std::string cursorLine = "\r\n " + std::to_string(state.cursorCell) + " \r\n";
  require(state.cursorCell >= 1 && state.cursorCell <= puzzle14::kWhiteSquares,
          "game saved with cursor " + std::to_string(state.cursorCell));
  require(bytes.substr(kSquares) == cursorLine,
          "saved file's second line is not the cursor square " + std::to_string(state.cursorCell));
}

}  // namespace vanto::fuzz
