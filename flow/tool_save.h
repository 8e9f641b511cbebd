// What the solver's tools keep with a saved game, beside its letters: each
// square's mark, the solver keys, the pencil, the time played and undo's
// last step. The game's bytes carry them after the classic lines (the
// squares, the cursor square, the rebus line) as a section that names the
// classic bytes it belongs to and ends in a check of itself:
//
//   vanto14 tools 1
//   game: 0123456789abcdef    FNV-1a of the classic bytes
//   time: 1234                tenths of a second of play
//   keys: solver pencil used  the settings on ("keys:" alone when none)
//   marks: ..x.r.p..          a character a white square: '.' as typed,
//                             'x' found wrong, 'r' revealed, 'p' pencilled
//   undo: 57 12:-:A:.r        the last step: its cursor square, then each
//                             square as CELL:BEFORE:AFTER:MARKS ('-' empty),
//                             or "undo: -" for none
//   check: 0123456789abcdef   FNV-1a of every byte before this line
//
// A game in which no tool was used and no time was counted has no section,
// so its bytes are the classic ones alone. The hosts keep the section where
// their file has room for it (beside vanto14.sav, in the per-puzzle file);
// a section that is damaged or belongs to other letters is never read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "flow/program.h"

namespace vanto {

// The lines from "time:" to "undo:", LF ended; empty when nothing is kept.
std::string toolLines(const ToolState& tools);
// Reads lines as toolLines writes them, strictly, into tools (its marks
// sized for the puzzle's white squares); why not, or empty.
std::string readToolLines(std::string_view lines, int whiteSquares, ToolState& tools);

// The section for the classic bytes, around the lines.
std::string toolSection(std::string_view classicBytes, std::string_view lines);
// The lines of a section that belongs to the classic bytes, in lines; why
// not (damaged, or another game's), or empty.
std::string sectionLines(std::string_view section, std::string_view classicBytes, std::string& lines);

// A game's bytes cut where its section starts: the classic bytes, and the
// section (empty when there is none).
struct SavedGameParts {
  std::string_view classic;
  std::string_view section;
};
SavedGameParts splitSavedGame(std::string_view bytes);

// The bytes a save writes: the classic ones and the tools' section.
std::string savedGameBytes(const Program& program);

// Puts back what the section of a game's bytes keeps, once its letters are
// in the grid: the marks drawn, the settings, the time and undo's last step.
// False (and nothing changed) when there is no section that belongs to them.
bool restoreTools(Program& program, std::string_view bytes);

// The play time a game's bytes keep, in tenths of a second; 0 when none.
std::int64_t savedPlayTenths(std::string_view bytes, int whiteSquares);

// FNV-1a, 64 bits, as 16 lower-case hex digits.
std::string fnvText(std::string_view bytes);

}  // namespace vanto
