// The built-in puzzle as its exported files carry it. Its notes there are the
// series' line rather than the theme the play screen shows; everything else
// is the built-in puzzle itself.
#include "formats/puzzle_file.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/credits.h"

namespace vanto {

Puzzle builtInPuzzleForExport() {
  PuzzleDraft draft = draftOf(builtInPuzzle());
  draft.words.notes =
      std::string(kPuzzleTitle) + ", " + std::string(kPuzzleDate) + ", " + std::string(kPublisherName) + ".";
  return *Puzzle::make(std::move(draft)).puzzle;
}

}  // namespace vanto
