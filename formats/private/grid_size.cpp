// The readers' bound on a grid, worded as the refusal of a file.
#include "formats/private/grid_size.h"

namespace vanto {

std::string fileGridRefusal(long long width, long long height) {
  if (width < 1 || height < 1) return "its grid does not give its width and height";
  if (width >= kSmallestFileSide && height >= kSmallestFileSide && width <= kLargestFileSide &&
      height <= kLargestFileSide)
    return {};
  const auto side = [](int squares) { return std::to_string(squares) + "x" + std::to_string(squares); };
  return "its grid is " + std::to_string(width) + "x" + std::to_string(height) + ", and vanto14 reads grids from " +
         side(kSmallestFileSide) + " to " + side(kLargestFileSide);
}

}  // namespace vanto
