// What the tools tell in the side panel, in the prompts' manner: a check's
// finding, a full grid with wrong letters, and the banner of a solved grid.
// A notice stays until the next key, which takes it away and then acts; the
// banner of a solved grid is left by a key of its own.
#pragma once

#include <string>
#include <vector>

#include "flow/program.h"

namespace vanto {

// The panel shows lines of words (each at most kNoticeWidth characters) in
// place of its banner; spoken: the words as the screen reader says them.
inline constexpr int kNoticeWidth = 27;
void showNotice(Program& program, const std::vector<std::string>& lines, std::string spoken);

// The solved grid's banner, with the time it took and the letters revealed.
void showCelebration(Program& program);

// The banner back in the panel, the notice gone.
void clearNotice(Program& program);

// "12:34": minutes and seconds of a count of tenths (hours run on as
// minutes).
std::string clockTime(std::int64_t tenths);

// How many squares hold a revealed letter.
int revealedSquares(const Program& program);

}  // namespace vanto
