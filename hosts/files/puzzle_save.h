// The saved games of puzzles other than the built-in one. Each is a file of
// its own beside vanto14.sav, named from the puzzle's file name and a digest
// of its solution and clues ("cafe-corners-0123456789abcdef.sav"), so that two
// puzzles never share one and a renamed puzzle file still finds its game by
// the digest. The file says which puzzle it belongs to, so a game is never
// attached to another, and ends in a check of everything before it, so a
// damaged file is never read as another game:
//
//   vanto14 saved game 2
//   puzzle: 0123456789abcdef
//   size: 15x15
//   cursor: 37
//   (blank line)
//   one line per row: # a block, . an empty square, A-Z a letter,
//   (LETTERS) a square holding several
//   check: 0123456789abcdef (FNV-1a of every byte before this line)
//
// A game that keeps something for the solver's tools starts "vanto14 saved
// game 3" and has their lines (flow/tool_save.h: time, keys, marks, undo)
// between its last row and the check line, which covers them too; a game
// that keeps nothing for them is written as "saved game 2", as it always was.
//
// Any change of one byte changes the check, and a file cut short has no
// whole check line, so every such file is refused; the first line of a
// damaged file is never that of the files without a check ("vanto14 saved
// game" alone), which are still read, as strictly as they were written. The
// reader takes a file whose lines all end in CR LF as it takes the same file
// with LF, and what follows the check line is no part of the game (an
// interrupted rewrite in place leaves it).
//
// The game itself reads and writes its classic bytes (a byte per white
// square, the cursor square, the rebus line) and the tools' section after
// them; PuzzleSaveStore translates them.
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

// The file's bytes from the game's, and back. readPuzzleSaveText gives why a
// text is not a saved game of this puzzle ("its check does not match"), or
// nothing when it is one, with its classic bytes.
std::string puzzleSaveText(const Puzzle& puzzle, std::string_view gameBytes);
std::string readPuzzleSaveText(const Puzzle& puzzle, std::string_view fileText, std::string& classicBytes);
bool classicBytesOf(const Puzzle& puzzle, std::string_view fileText, std::string& classicBytes);

class PuzzleSaveStore : public SaveStore {
 public:
  PuzzleSaveStore(const Puzzle& puzzle, std::string path, DamagedSaves damaged = DamagedSaves::keepAside)
      : puzzle_(puzzle), file_(std::move(path), damaged), damaged_(damaged) {}
  // No file is no game: error 53. So is a file that is not a saved game of
  // this puzzle, which is kept aside first (DamagedSaves).
  IoResult load(std::string& bytes) override;
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return file_.where(); }

 private:
  const Puzzle& puzzle_;
  FileSaveStore file_;
  DamagedSaves damaged_;
};

}  // namespace vanto
