// A puzzle as a record: everything its draft holds (puzzle_draft.h), written
// compactly and read back to an equal puzzle. The page keeps its puzzles as
// records, so that playing one needs no crossword-file reader; a record comes
// back from the browser's storage, so reading one trusts nothing in it.
//
// A record is text: a first line that names it and its version, then one
// field a line. A number is written in decimal; a text as its length in
// bytes, a colon and its bytes (any bytes, line breaks included).
//   vanto14 puzzle record 1
//   WIDTH HEIGHT LOCKED LETTERSUM DIAGRAMLESS
//   a line of one character a square, row by row, for its marks (block,
//     omitted, circled, shaded, bars), from '0' on
//   a line of the white squares' solutions: one letter each, or '[' and a text
//   the across clues' count, then NUMBER LABEL TEXT a clue; the same for down
//   title, author, copyright, publisher, date, notes, the lists' two names
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/puzzle.h"

namespace vanto {

// The first line of every record, which no crossword file begins with.
inline constexpr std::string_view kPuzzleRecordMagic = "vanto14 puzzle record 1\n";

// The largest side of a grid a record holds: far past the largest grid any
// file reader takes.
inline constexpr int kLargestRecordSide = 1000;

// The puzzle as a record.
std::string puzzleRecord(const Puzzle& puzzle);

// Whether the bytes begin as a record does (of any version), rather than as
// a crossword file.
bool looksLikePuzzleRecord(std::string_view bytes);

// What a record gives back: the puzzle, or why not (a phrase for "cannot open
// NAME: REASON").
struct RecordReading {
  std::optional<Puzzle> puzzle;
  std::string reason;
};
RecordReading readPuzzleRecord(std::string_view bytes);

}  // namespace vanto
