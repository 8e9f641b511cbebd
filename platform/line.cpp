// Lines: clipping to a rectangle and the pixel stepping. Every line of the
// program goes through here, whether drawn by drawLine, drawBox, a viewport
// frame or a move of a drawing string, so they all set the same pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/fill_scan.h"
#include "platform/surface.h"

namespace vanto {
namespace {

__extension__ typedef __int128 Int128;  // clipping products of far-off endpoints

enum Outcode : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

struct Point {
  long long x, y;
};

unsigned outcode(Point p, const Surface::Viewport& clip) {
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

// Cuts the line to the rectangle; false if nothing of it is left.
bool clipLine(Point& first, Point& second, const Surface::Viewport& clip) {
  // Each pass puts one endpoint on a side for good; a handful always suffices.
  for (int pass = 0; pass < 16; ++pass) {
    const unsigned codeFirst = outcode(first, clip), codeSecond = outcode(second, clip);
    if ((codeFirst | codeSecond) == 0) return true;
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

// Sets the pixels of a line whose ends lie on the screen. It always runs from
// the left end; the minor coordinate steps once the exact line is a quarter of
// a pixel past the last integer, so the sums start at 3/4 instead of 1/2.
void rasterise(std::uint8_t* pixels, Pixel first, Pixel second, std::uint8_t colour) {
  const Pixel start = first.x <= second.x ? first : second;
  const Pixel end = first.x <= second.x ? second : first;
  const int dx = end.x - start.x;
  const int dy = std::abs(end.y - start.y);
  const int step = end.y >= start.y ? 1 : -1;
  std::uint8_t* origin = pixels + start.y * kScreenWidth + start.x;

  if (dy == 0) {
    std::memset(origin, colour, static_cast<std::size_t>(dx + 1));
  } else if (dx > dy && dx < 32) {
    // Short lines, such as the strokes of the lettering, pixel by pixel: the
    // run arithmetic below costs two divisions.
    const int denominator = 4 * dx;
    int remainder = 3 * dx;
    int row = 0;
    for (int j = 0; j <= dx; ++j) {
      origin[row * step * kScreenWidth + j] = colour;
      remainder += 4 * dy;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++row;
      }
    }
  } else if (dx > dy) {
    // One run per row: row k + 1 begins at the first j with
    // 4*j*dy + 3*dx >= 4*(k + 1)*dx, that is ceil((4*k + 1)*dx / (4*dy)),
    // kept as a quotient and remainder that grow by 4*dx per row.
    const int denominator = 4 * dy;
    const int quotientStep = 4 * dx / denominator, remainderStep = 4 * dx % denominator;
    int quotient = (dx + denominator - 1) / denominator, remainder = (dx + denominator - 1) % denominator;
    int runStart = 0;
    for (int k = 0; k <= dy; ++k) {
      const int next = k == dy ? dx + 1 : quotient;
      quotient += quotientStep;
      remainder += remainderStep;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++quotient;
      }
      scan::setRun(origin + k * step * kScreenWidth + runStart, static_cast<std::size_t>(next - runStart), colour);
      runStart = next;
    }
  } else {
    const int denominator = 4 * dy;
    int remainder = 3 * dy;
    int column = 0;
    for (int j = 0; j <= dy; ++j) {
      origin[j * step * kScreenWidth + column] = colour;
      remainder += 4 * dx;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++column;
      }
    }
  }
}

}  // namespace

void Surface::drawClipped(Pixel a, Pixel b, const Viewport& clip, std::uint8_t colour) {
  Point first{a.x, a.y}, second{b.x, b.y};
  if (!clipLine(first, second, clip)) return;
  rasterise(pixels_.data(), {static_cast<int>(first.x), static_cast<int>(first.y)},
            {static_cast<int>(second.x), static_cast<int>(second.y)}, colour);
  touch();
}

void Surface::lineBetween(Pixel a, Pixel b, int colour) {
  if (mode_ != DisplayMode::graphics) return;
  drawClipped(a, b, viewport_, static_cast<std::uint8_t>(colour >= 0 && colour < 16 ? colour : 15));
}

void Surface::drawLine(std::optional<PointSpec> p1, PointSpec p2, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel a = p1 ? resolve(*p1) : lastPoint_;
  const Pixel b = resolve(p2);
  drawColour_ = *drawn;
  drawClipped(a, b, viewport_, *drawn);
}

void Surface::drawBox(PointSpec p1, PointSpec p2, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel a = resolve(p1);
  const Pixel b = resolve(p2);
  drawColour_ = *drawn;
  drawClipped({a.x, b.y}, {b.x, b.y}, viewport_, *drawn);
  drawClipped({a.x, a.y}, {b.x, a.y}, viewport_, *drawn);
  drawClipped({b.x, a.y}, {b.x, b.y}, viewport_, *drawn);
  drawClipped({a.x, a.y}, {a.x, b.y}, viewport_, *drawn);
}

}  // namespace vanto
