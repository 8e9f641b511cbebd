/*
 * Turns a path into the puzzle to play, then chooses the saved game's path and store by whether a
 * puzzle was loaded. Both choices must be given the same PlayedPuzzle, or a store would open a
 * file kept in the other format.
 */
#include "hosts/game/played_puzzle.h"

#include "flow/save_file.h"
#include "hosts/files/file_save_store.h"
#include "hosts/files/puzzle_save.h"
#include "hosts/files/save_folder.h"
#include "hosts/formats/export_file.h"

namespace vanto {

std::optional<PlayedPuzzle> playedPuzzleAt(const std::string& path) {
  PlayedPuzzle played;
  if (path.empty()) return played;
  // The refusal is already printed by this call, so callers only need to stop.
  if (!(played.loaded = openPuzzleForPlay(path))) return std::nullopt;
  played.fileName = path;
  return played;
}

std::string savedGamePath(const std::string& folder, const PlayedPuzzle& played) {
  if (played.loaded) return findPuzzleSave(folder, played.fileName, *played.loaded);
  return inFolder(folder, kSaveFileName);
}

std::unique_ptr<SaveStore> savedGameStore(const PlayedPuzzle& played, const std::string& path) {
  if (played.loaded) return std::make_unique<PuzzleSaveStore>(*played.loaded, path);
  return std::make_unique<FileSaveStore>(path);
}

}  // namespace vanto
