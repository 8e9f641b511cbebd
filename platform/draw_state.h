// The screen state every drawing operation shares: the viewport (the clip
// rectangle and its origin), the logical window laid over it, the last point
// and the two colours, with the rules that turn a point argument into a
// screen pixel. The pixels themselves are the frame's.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/frame.h"

namespace vanto {

// A point argument: absolute, or relative to the last point. Components may be
// integers or reals such as 24.5.
struct PointSpec {
  double x = 0;
  double y = 0;
  bool relative = false;
  static PointSpec at(double x, double y) { return {x, y, false}; }
  static PointSpec by(double dx, double dy) { return {dx, dy, true}; }
};

// Logical coordinates laid over the viewport: corners, scale factors and the
// last point in logical units.
struct Window {
  double wx1, wy1, wx2, wy2;
  double sx, sy;
  float lastX, lastY;
};

struct DrawState {
  Rect viewport;  // nothing is drawn outside it; its top-left corner is the origin
  std::optional<Window> window;
  Pixel lastPoint{320, 240};
  int drawColour = 15;
  int foregroundColour = 15;
  // Drawing strings keep a pen beside this state. Their scale and angle start
  // afresh after every viewport change (mode switch, viewport set or reset,
  // clearing), their fractions after every placed point; these count both.
  std::uint32_t viewportChanges = 0;
  std::uint32_t pointsPlaced = 0;

  // A new viewport (or the same one cleared): the last point moves to its
  // centre and a window in force is laid over it again.
  void enterViewport(Rect area);
  void centreLastPoint();
  // Recomputes the window's scale and its logical last point.
  void layWindow();
  // The screen pixel of a point argument; it becomes the last point.
  Pixel resolve(PointSpec p);
};

// Rounds to the nearest integer, an exact half to the even neighbour.
// Saturates far beyond the screen (and takes NaN as 0) so that no coordinate
// arithmetic can overflow.
int roundHalfEven(double value);
inline constexpr int kCoordinateLimit = 1 << 30;

}  // namespace vanto
