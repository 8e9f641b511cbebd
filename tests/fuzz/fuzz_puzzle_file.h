// What the four format targets share: the reader under test reads the input
// (whatever it is: a reason, never a crash or a hang), and a puzzle it reads
// that can be played is written in the same format and read back to an
// equal puzzle.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/puzzle_file.h"
#include "fuzz_support.h"

namespace vanto::fuzz {

// Squares holding more distinct rebus entries than the plain-text format has
// keys for are written by their first letter there.
inline int distinctRebusEntries(const Puzzle& puzzle) {
  std::vector<std::string> seen;
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const std::string& letters = puzzle.square(row, column).solution;
      if (letters.size() > 1 && std::find(seen.begin(), seen.end(), letters) == seen.end()) seen.push_back(letters);
    }
  }
  return static_cast<int>(seen.size());
}

inline int fuzzReader(const std::uint8_t* data, std::size_t size, PuzzleReading (*read)(std::string_view),
                      PuzzleFormat format) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  PuzzleReading reading = read(input);
  if (!reading.draft) {
    require(!reading.reason.empty(), "a refusal without a reason");
    return 0;
  }
  Puzzle::Made made = Puzzle::make(std::move(*reading.draft));
  if (!made.puzzle) {
    require(!made.reason.empty(), "a refusal without a reason");
    return 0;
  }
  const Puzzle& puzzle = *made.puzzle;
  if (puzzle.solutionLocked()) return 0;  // written unlocked, so not the same puzzle
  if (format == PuzzleFormat::xd && distinctRebusEntries(puzzle) > static_cast<int>(kXdRebusKeys.size())) return 0;
  const std::string written = puzzleFile(puzzle, format);
  const OpenedPuzzle again = openPuzzle(written);
  if (!again.puzzle) finding("a written puzzle does not open again: " + again.reason);
  if (!again.warnings.empty()) finding("a written puzzle opens with a warning: " + again.warnings.front());
  require(*again.puzzle == puzzle, "a written puzzle reads back as another puzzle");
  return 0;
}

}  // namespace vanto::fuzz
