// The weekly series a run may play, by number: Puzzle #14 built in, the weeks
// after it installed with the game (hosts/series/) or listed by the page.
#pragma once

namespace vanto {

inline constexpr int kFirstSeriesNumber = 14;  // the built-in puzzle
inline constexpr int kLastSeriesNumber = 20;

}  // namespace vanto
