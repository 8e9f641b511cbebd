/*
 * Fills a region run by run without a visited map: a painted pixel no longer counts as open, so
 * painting itself ends the fill.
 */
#include "scan_line_fill.h"

namespace vanto::bench {

void ScanLineFill::run(std::uint8_t* pixels, FillBounds bounds, int seedX, int seedY, std::uint8_t paint,
                       std::uint8_t border) {
  const auto open = [&](int x, int y) {
    const std::uint8_t p = pixels[y * bounds.pitch + x];
    return p != border && p != paint;
  };
  stack_.clear();
  stack_.push_back({seedX, seedY});
  while (!stack_.empty()) {
    const Seed seed = stack_.back();
    stack_.pop_back();
    // Two runs may seed the same run before it is painted; the later seed is dropped here.
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > bounds.left && open(left - 1, seed.y)) --left;
    while (right < bounds.right && open(right + 1, seed.y)) ++right;
    for (int x = left; x <= right; ++x) pixels[seed.y * bounds.pitch + x] = paint;
    for (const int y : {seed.y - 1, seed.y + 1}) {
      if (y < bounds.top || y > bounds.bottom) continue;
      for (int x = left; x <= right; ++x) {
        if (!open(x, y)) continue;
        // Passes over the rest of the run: with columns 3 to 6 open under a run 2 to 8, only 3 is
        // pushed.
        stack_.push_back({x, y});
        while (x < right && open(x + 1, y)) ++x;
      }
    }
  }
}

}  // namespace vanto::bench
