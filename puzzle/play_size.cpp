// The one rule of the sizes played, worded as the refusal of a file.
#include "puzzle/play_size.h"

namespace vanto {

std::string playRefusal(const Puzzle& puzzle) {
  const auto side = [](int squares) { return std::to_string(squares) + "x" + std::to_string(squares); };
  const bool fits = puzzle.width() >= kSmallestPlayedSide && puzzle.height() >= kSmallestPlayedSide &&
                    puzzle.width() <= kLargestPlayedSide && puzzle.height() <= kLargestPlayedSide;
  if (fits) return {};
  return "its grid is " + std::to_string(puzzle.width()) + "x" + std::to_string(puzzle.height()) + ", and grids from " +
         side(kSmallestPlayedSide) + " to " + side(kLargestPlayedSide) + " can be played";
}

}  // namespace vanto
