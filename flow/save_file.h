// The saved-game file as bytes: two CR LF lines, the 125 squares (a letter or
// byte 255 for an empty square) and the cursor square as " N ". Reading is
// forgiving, because a damaged or foreign file must never upset play; writing
// replaces the old file only once the new one is safely on disk.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "puzzle/game_state.h"

namespace vanto {

inline constexpr std::string_view kSaveFileName = "vanto14.sav";
inline constexpr char kEmptySquareByte = static_cast<char>(255);

// What the reader takes from a file: line 1 (at most its first 125 bytes) and
// the cursor square, which is 1 when line 2 is missing, not a number or out of
// range.
struct SaveFileContents {
  std::string squares;
  CellIndex cursorCell = 1;
};

SaveFileContents parseSaveFile(std::string_view bytes);
std::string formatSaveFile(const GameState& state);

using FileResult = IoResult;

// Reads the whole file (at most 1 MiB, which is far beyond any saved game).
FileResult readSaveFile(const std::string& path, std::string& bytes);
// Replaces a file's whole content safely (the saved game, and exported
// puzzles too): writes a temporary file beside the target, syncs it and
// renames it over the target; on any failure the old file is left as it was
// and the temporary file removed.
FileResult replaceFileAtomically(const std::string& path, std::string_view bytes);

// The saved game as a file at a path (vanto14.sav in the current folder when
// no host says otherwise).
class FileSaveStore : public SaveStore {
 public:
  explicit FileSaveStore(std::string path = std::string(kSaveFileName)) : path_(std::move(path)) {}
  IoResult load(std::string& bytes) override { return readSaveFile(path_, bytes); }
  IoResult store(std::string_view bytes) override { return replaceFileAtomically(path_, bytes); }
  std::string where() const override { return path_; }

 private:
  std::string path_;
};

}  // namespace vanto
