// Clipping of boxes and lines to a rectangle (see clip.h).
#include "platform/clip.h"

#include <algorithm>

namespace vanto {

std::optional<Rect> clipRect(Pixel a, Pixel b, const Rect& clip) {
  const Rect cut{std::max(std::min(a.x, b.x), clip.xmin), std::max(std::min(a.y, b.y), clip.ymin),
                 std::min(std::max(a.x, b.x), clip.xmax), std::min(std::max(a.y, b.y), clip.ymax)};
  if (cut.xmin > cut.xmax || cut.ymin > cut.ymax) return std::nullopt;
  return cut;
}

namespace {

__extension__ using Int128 = __int128;  // clipping products of far-off endpoints

enum Outcode : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

struct Point {
  long long x, y;
};

unsigned outcode(Point p, const Rect& clip) {
  unsigned code = 0;
  if (p.x < clip.xmin) code |= kLeft;
  if (p.x > clip.xmax) code |= kRight;
  if (p.y < clip.ymin) code |= kTop;
  if (p.y > clip.ymax) code |= kBottom;
  return code;
}

// The nearest integer to numerator / denominator, an exact half away from zero.
long long roundedQuotient(Int128 numerator, long long denominator) {
  const bool negative = (numerator < 0) != (denominator < 0);
  const Int128 a = numerator < 0 ? -numerator : numerator;
  const Int128 b = denominator < 0 ? -Int128(denominator) : Int128(denominator);
  Int128 quotient = a / b;
  if (2 * (a % b) >= b) ++quotient;
  return static_cast<long long>(negative ? -quotient : quotient);
}

// Moves `moved` along the line towards `other` onto column xe (or, swapped,
// onto row ye): the offset is rounded on its own, then added.
void moveOntoColumn(Point& moved, Point other, long long xe) {
  moved.y += roundedQuotient(Int128(other.y - moved.y) * (xe - moved.x), other.x - moved.x);
  moved.x = xe;
}
void moveOntoRow(Point& moved, Point other, long long ye) {
  moved.x += roundedQuotient(Int128(other.x - moved.x) * (ye - moved.y), other.y - moved.y);
  moved.y = ye;
}

}  // namespace

bool cutLine(LineEnds& line, const Rect& clip) {
  Point first{line.x1, line.y1}, second{line.x2, line.y2};
  // Each pass puts one endpoint on a side for good; a handful always suffices.
  for (int pass = 0; pass < 16; ++pass) {
    const unsigned codeFirst = outcode(first, clip), codeSecond = outcode(second, clip);
    if ((codeFirst | codeSecond) == 0) {
      line = {first.x, first.y, second.x, second.y};
      return true;
    }
    if ((codeFirst & codeSecond) != 0) return false;
    const bool moveFirst = codeFirst != 0;
    Point& moved = moveFirst ? first : second;
    const Point other = moveFirst ? second : first;
    const unsigned code = moveFirst ? codeFirst : codeSecond;
    if (code & kLeft) {
      moveOntoColumn(moved, other, clip.xmin);
    } else if (code & kRight) {
      moveOntoColumn(moved, other, clip.xmax);
    } else if (code & kTop) {
      moveOntoRow(moved, other, clip.ymin);
    } else {
      moveOntoRow(moved, other, clip.ymax);
    }
  }
  return false;
}

}  // namespace vanto
