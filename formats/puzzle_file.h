// Crossword files in and out: the four formats vanto14 reads and writes, found
// by their content. Readers are pure functions of the file's bytes; they hand
// over a draft (Puzzle::make numbers and checks it) or the reason the file
// cannot be read. Every grid the readers take can be written, whatever its
// size; whether it is played is asked apart (openPuzzleToPlay). Writers take
// a made puzzle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/puzzle.h"
#include "puzzle/puzzle_draft.h"

namespace vanto {

enum class PuzzleFormat { puz, ipuz, jpz, xd };

// What a reader found: a draft, or why not (a sentence without a final stop,
// for "cannot open FILE: REASON"). Warnings are things a player may want to
// know that do not stop play (a checksum that does not match).
struct PuzzleReading {
  std::optional<PuzzleDraft> draft;
  std::string reason;
  std::vector<std::string> warnings;
};

// The same, made: a puzzle, or the reason.
struct OpenedPuzzle {
  std::optional<Puzzle> puzzle;
  std::string reason;
  std::vector<std::string> warnings;
};

// Files larger than this are refused before they are read: crossword files
// are far smaller, zipped or not, even at the largest grid the readers take.
inline constexpr std::size_t kLargestPuzzleFile = 4u << 20;

// The format of a file's bytes, judged by their content alone; none when they
// look like none of the four.
std::optional<PuzzleFormat> puzzleFormatOf(std::string_view bytes);

PuzzleReading readPuz(std::string_view bytes);
PuzzleReading readIpuz(std::string_view bytes);
PuzzleReading readJpz(std::string_view bytes);  // plain XML or zip-packed
PuzzleReading readXd(std::string_view bytes);

// Finds the format and reads; then makes the puzzle, of any size read (to
// convert it); or makes it only when the play screen can show it, else the
// reason (puzzle/play_size.h).
PuzzleReading readPuzzle(std::string_view bytes);
OpenedPuzzle openPuzzle(std::string_view bytes);
OpenedPuzzle openPuzzleToPlay(std::string_view bytes);

std::string puzFile(const Puzzle& puzzle);
std::string ipuzFile(const Puzzle& puzzle);
std::string jpzFile(const Puzzle& puzzle);
std::string xdFile(const Puzzle& puzzle);
std::string puzzleFile(const Puzzle& puzzle, PuzzleFormat format);

// The plain-text format marks rebus squares with these keys; the squares of
// a puzzle with more distinct rebus entries than keys are written by their
// first letter.
inline constexpr std::string_view kXdRebusKeys = "123456789@$%&*+=!?0^~<>/|;";
// Those keys a puzzle's file may use: none that is the answer of a square.
std::string xdRebusKeys(const Puzzle& puzzle);

// The binary format keys rebus squares with a byte: this many entries.
inline constexpr std::size_t kPuzRebusEntries = 255;

// Why the puzzle may not be written in the format, or empty: a scrambled
// solution goes only into a .puz file, still scrambled.
std::string lockedExportRefusal(const Puzzle& puzzle, PuzzleFormat format);
// The same for bars: .puz and .xd files have no place for them, and without
// them the grid's words and numbers would not be the puzzle's.
std::string barredExportRefusal(const Puzzle& puzzle, PuzzleFormat format);

// What a format cannot carry of the puzzle, one phrase each ("its shaded
// squares"); empty when the file will hold all of it.
std::vector<std::string> writingLosses(const Puzzle& puzzle, PuzzleFormat format);

// The format a file name asks for by its ending (.puz, .ipuz, .jpz, .xd, any
// case), for writing; none for another ending.
std::optional<PuzzleFormat> puzzleFormatForName(std::string_view name);

// The built-in puzzle as its files carry it: its notes are the series' line
// ("Puzzle #14, May 15, 1995, Glenhollow Press.") in place of its theme.
Puzzle builtInPuzzleForExport();

}  // namespace vanto
