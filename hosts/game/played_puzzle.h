// The puzzle a run plays, Puzzle #14 or one read from a file, and where its
// saved game is kept: a puzzle file's game in a file of its own beside
// vanto14.sav (hosts/files/puzzle_save.h), Puzzle #14's in vanto14.sav. Every
// host, the desktop's and the page, names and opens the saved game this way.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "art/look.h"
#include "platform/console.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/puzzle.h"

namespace vanto {

struct PlayedPuzzle {
  std::optional<Puzzle> loaded;  // none: Puzzle #14
  std::string fileName;          // the file it was read from, which names its saved game
  const Puzzle& puzzle() const { return loaded ? *loaded : builtInPuzzle(); }
  // Puzzle #14 keeps its own artwork; a file's puzzle is laid out from its data.
  const Look& look() const { return loaded ? kLaidOutLook : puzzle14::kLook; }
};

// The puzzle a command line names: Puzzle #14 for an empty path, else the
// file's, read for play; none when the file cannot be played (the reason is
// printed on standard error).
std::optional<PlayedPuzzle> playedPuzzleAt(const std::string& path);

// The path of the puzzle's saved game in folder ("" for the current folder).
std::string savedGamePath(const std::string& folder, const PlayedPuzzle& played);

// The store of the saved game at path, in the puzzle's own format.
std::unique_ptr<SaveStore> savedGameStore(const PlayedPuzzle& played, const std::string& path);

}  // namespace vanto
