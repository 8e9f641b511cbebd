// The clue list (F5): every clue of both directions, across then down, in
// pages over the grid area, the current one marked. Up and Down go from clue
// to clue, PgUp and PgDn a page at a time; Enter or a click on a clue goes
// to its word's first empty square (its first square when it is full), in
// its direction; F5 or Esc goes back to the grid as it was.
#pragma once

#include <string>
#include <vector>

#include "flow/program.h"
#include "flow/tool_squares.h"

namespace vanto {

// The clues per page.
inline constexpr int kCluesPerPage = 20;

// One clue's line as the list prints it: "12 across" is told by the heading,
// so a line is the number and the text.
std::string clueListLine(const Program& program, WordRef word);

void showClueList(Program& program);

}  // namespace vanto
