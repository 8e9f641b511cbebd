// The textbook fill: pop a span, extend left from its start, then walk right
// across it, painting each run found and pushing the row beyond it, and the
// row behind it where the run leaks past the parent's ends.
#include "parent_span_fill.h"

namespace vanto::bench {

void ParentSpanFill::run(std::uint8_t* pixels, FillBounds bounds, int seedX, int seedY, std::uint8_t paint,
                         std::uint8_t border) {
  const auto inside = [&](int x, int y) {
    const std::uint8_t p = pixels[y * bounds.pitch + x];
    return p != border && p != paint;
  };
  const auto set = [&](int x, int y) { pixels[y * bounds.pitch + x] = paint; };
  // A span is pushed only if the row it leads to exists.
  const auto push = [&](int y, int left, int right, int direction) {
    if (y + direction >= bounds.top && y + direction <= bounds.bottom) stack_.push_back({y, left, right, direction});
  };
  stack_.clear();
  if (!inside(seedX, seedY)) return;
  push(seedY, seedX, seedX, 1);
  push(seedY + 1, seedX, seedX, -1);  // the seed row itself, taken first

  while (!stack_.empty()) {
    const Span parent = stack_.back();
    stack_.pop_back();
    const int y = parent.y + parent.direction, dy = parent.direction;
    int x = parent.left;
    while (x >= bounds.left && inside(x, y)) set(x--, y);
    // Nothing at the parent's start: skip to the next run under the parent.
    bool skip = x >= parent.left;
    int left = x + 1;
    if (!skip) {
      if (left < parent.left) push(y, left, parent.left - 1, -dy);  // leaks left
      x = parent.left + 1;
    }
    do {
      if (!skip) {
        while (x <= bounds.right && inside(x, y)) set(x++, y);
        push(y, left, x - 1, dy);
        if (x > parent.right + 1) push(y, parent.right + 1, x - 1, -dy);  // leaks right
      }
      skip = false;
      for (++x; x <= parent.right && !inside(x, y); ++x) {
      }
      left = x;
    } while (x <= parent.right);
  }
}

}  // namespace vanto::bench
