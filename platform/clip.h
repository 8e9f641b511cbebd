// Clipping, in one place for every primitive: a box is cut to the viewport as
// a rectangle, a line by its endpoints (moved onto the sides it crosses, with
// the rounding the line rules fix), a fill never looks past the viewport.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/frame.h"

namespace vanto {

// The part of `area` inside `clip` (corners in any order), if any.
std::optional<Rect> clipRect(Pixel a, Pixel b, const Rect& clip);

// A line between two points that may lie far off the screen.
struct LineEnds {
  long long x1, y1, x2, y2;
};
// Cuts a line with an end outside the rectangle; false if nothing of it is left.
bool cutLine(LineEnds& line, const Rect& clip);
// Cuts the line to the rectangle; false if nothing of it is left. Most lines
// lie inside already and are taken as they are.
inline bool clipLine(LineEnds& line, const Rect& clip) {
  if (std::min(line.x1, line.x2) >= clip.xmin && std::max(line.x1, line.x2) <= clip.xmax &&
      std::min(line.y1, line.y2) >= clip.ymin && std::max(line.y1, line.y2) <= clip.ymax)
    return true;
  return cutLine(line, clip);
}

}  // namespace vanto
