// The saved games of puzzles other than the built-in one. Each is a file of
// its own beside vanto14.sav, named from the puzzle's file name and a digest
// of its solution and clues ("cafe-corners-0123456789abcdef.sav"), so that two
// puzzles never share one and a renamed puzzle file still finds its game by
// the digest. The file says which puzzle it belongs to, so a game is never
// attached to another:
//
//   vanto14 saved game
//   puzzle: 0123456789abcdef
//   size: 15x15
//   cursor: 37
//   (blank line)
//   one line per row: # a block, . an empty square, A-Z a letter,
//   (LETTERS) a square holding several
//
// The game itself reads and writes its classic bytes (a byte per white
// square, the cursor square, the rebus line); PuzzleSaveStore translates them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/files/file_save_store.h"
#include "puzzle/puzzle.h"

namespace vanto {

// FNV-1a, 64 bits, over the size, every square (block, solution letters,
// circle) and every clue (direction, number, text).
std::uint64_t puzzleDigest(const Puzzle& puzzle);
std::string digestText(std::uint64_t digest);  // 16 lower-case hex digits

// The name of a puzzle's saved game: the file's name without its folder and
// ending (letters, digits, '-' and '_' kept, at most 40), a '-', the digest,
// ".sav". A folder may already hold the game under another first part: the
// name found there ends in the same digest.
std::string puzzleSaveName(std::string_view puzzlePath, const Puzzle& puzzle);
std::string findPuzzleSave(const std::string& folder, std::string_view puzzlePath, const Puzzle& puzzle);

// The file's bytes from the game's, and back; none when the file is not a
// saved game of this puzzle.
std::string puzzleSaveText(const Puzzle& puzzle, std::string_view classicBytes);
bool classicBytesOf(const Puzzle& puzzle, std::string_view fileText, std::string& classicBytes);

class PuzzleSaveStore : public SaveStore {
 public:
  PuzzleSaveStore(const Puzzle& puzzle, std::string path) : puzzle_(puzzle), file_(std::move(path)) {}
  // A file of another puzzle (or no saved game at all) is no game: error 53.
  IoResult load(std::string& bytes) override;
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return file_.where(); }

 private:
  const Puzzle& puzzle_;
  FileSaveStore file_;
};

}  // namespace vanto
