// Crossword files on disk: opening one (read whole, its format found by
// content, made into a puzzle) and --export, which writes a puzzle in the
// format its file name asks for. A file is converted whatever the size of
// its grid; it is played only when the play screen can show it.
#pragma once

#include <optional>
#include <string>

#include "formats/puzzle_file.h"
#include "hosts/files/printable_name.h"  // openRefusal

namespace vanto {

// The puzzle in the file, or the reason it cannot be read (a missing or
// unreadable file included). Warnings are for the player, not a refusal.
OpenedPuzzle openPuzzleFile(const std::string& path);
// The same, refused also when the play screen cannot show it.
OpenedPuzzle openPuzzleFileToPlay(const std::string& path);

// The puzzle of a file named on the command line, ready to play or to
// convert; none after its one line of refusal on standard error. Warnings go
// there too.
std::optional<Puzzle> openPuzzleForPlay(const std::string& path);
std::optional<Puzzle> openPuzzleForExport(const std::string& path);

// Writes the puzzle as path (.puz, .ipuz, .jpz or .xd). Returns the exit
// code: 0 written, 1 not writable, 2 unknown file ending or a puzzle that may
// not be written (a scrambled solution into another format than .puz). Messages go to standard error.
int exportPuzzleFile(const std::string& path, const Puzzle& puzzle);
// The built-in puzzle.
int exportPuzzleFile(const std::string& path);

}  // namespace vanto
