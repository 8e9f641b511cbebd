// The weekly series a run may play, by number: Puzzle #14 built in, the weeks
// after it installed with the game (hosts/series/) or listed by the page, one
// a week from May 15 to August 7, 1995. The one place the range is written: the
// help, --puzzle, --list, the page and the tests follow it.
#pragma once

namespace vanto {

inline constexpr int kFirstSeriesNumber = 14;  // the built-in puzzle
inline constexpr int kLastSeriesNumber = 26;

}  // namespace vanto
