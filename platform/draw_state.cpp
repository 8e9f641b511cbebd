// Point arguments, the logical window's mapping and the last point.
#include "platform/draw_state.h"

#include <algorithm>
#include <cmath>

namespace vanto {
namespace {

int saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace

int roundHalfEven(double value) {
  // NaN fails both comparisons below, so it must be caught before the cast to an integer.
  if (std::isnan(value)) return 0;
  if (value >= kCoordinateLimit) return kCoordinateLimit;
  if (value <= -kCoordinateLimit) return -kCoordinateLimit;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact in this range
  auto result = static_cast<long long>(below);
  // An exact half moves up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 floors to
  // -3 and becomes -2.
  if (fraction > 0.5 || (fraction == 0.5 && (result & 1) != 0)) ++result;
  return static_cast<int>(result);
}

void DrawState::centreLastPoint() {
  // The +1 makes this half the pixel count: columns 0..639 give 320, not 319.
  lastPoint = {viewport.xmin + (viewport.xmax - viewport.xmin + 1) / 2,
               viewport.ymin + (viewport.ymax - viewport.ymin + 1) / 2};
}

void DrawState::enterViewport(Rect area) {
  viewport = area;
  ++viewportChanges;
  // Must precede layWindow, which derives the logical last point from lastPoint.
  centreLastPoint();
  layWindow();
}

void DrawState::layWindow() {
  if (!window) return;
  Window& w = *window;
  // Spans xmax - xmin, not the width, so wx2 lands exactly on xmax.
  w.sx = (viewport.xmax - viewport.xmin) / (w.wx2 - w.wx1);
  w.sy = (viewport.ymax - viewport.ymin) / (w.wy2 - w.wy1);
  w.lastX = static_cast<float>(w.wx1 + (lastPoint.x - viewport.xmin) / w.sx);
  w.lastY = static_cast<float>(w.wy1 + (lastPoint.y - viewport.ymin) / w.sy);
}

Pixel DrawState::resolve(PointSpec p) {
  Pixel at;
  if (!window) {
    // Widened because two coordinates at the limit add up to 2^31, one more than a 32-bit int
    // holds.
    const long long x = roundHalfEven(p.x), y = roundHalfEven(p.y);
    const Pixel base = p.relative ? lastPoint : Pixel{viewport.xmin, viewport.ymin};
    at = {saturate(base.x + x), saturate(base.y + y)};
  } else {
    Window& w = *window;
    // Relative steps add to the unrounded logical point, so pixel rounding does not build up over
    // successive moves.
    const auto logicalX = static_cast<float>(p.relative ? w.lastX + p.x : p.x);
    const auto logicalY = static_cast<float>(p.relative ? w.lastY + p.y : p.y);
    w.lastX = logicalX;
    w.lastY = logicalY;
    at = {saturate(viewport.xmin + static_cast<long long>(roundHalfEven((logicalX - w.wx1) * w.sx))),
          saturate(viewport.ymin + static_cast<long long>(roundHalfEven((logicalY - w.wy1) * w.sy)))};
  }
  lastPoint = at;
  ++pointsPlaced;
  return at;
}

}  // namespace vanto
