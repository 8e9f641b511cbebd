// The last phase of every run: the keyboard locks put back, then the notice
// about the puzzle series in 80x25 colour text.
#pragma once

#include <string>
#include <vector>

#include "flow/program.h"

namespace vanto {

// Draws the notice and leaves the text cursor at row 24, column 1; the program
// then ends with exit code 0.
void showClosingScreen(Program& program);

// The notice's lines of words, top to bottom, as printed (padded).
// A puzzle from elsewhere has its own words in the box and none of the
// series' notices.
std::vector<std::string> closingNoticeLines(const Puzzle& puzzle);

}  // namespace vanto
