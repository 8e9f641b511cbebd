// Lines: the pixel stepping, and the line verbs. Every line of the program
// goes through here, whether drawn by drawLine, drawBox, a viewport frame or a
// move of a drawing string, so they all set the same pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/clip.h"
#include "platform/fill_scan.h"
#include "platform/surface.h"

namespace vanto {
namespace {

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

void Surface::drawClipped(Pixel a, Pixel b, const Rect& clip, std::uint8_t colour) {
  LineEnds line{a.x, a.y, b.x, b.y};
  if (!clipLine(line, clip)) return;
  rasterise(frame_.raster(), {static_cast<int>(line.x1), static_cast<int>(line.y1)},
            {static_cast<int>(line.x2), static_cast<int>(line.y2)}, colour);
}

void Surface::drawOutline(Pixel a, Pixel b, const Rect& clip, std::uint8_t colour) {
  drawClipped({a.x, b.y}, {b.x, b.y}, clip, colour);
  drawClipped({a.x, a.y}, {b.x, a.y}, clip, colour);
  drawClipped({b.x, a.y}, {b.x, b.y}, clip, colour);
  drawClipped({a.x, a.y}, {a.x, b.y}, clip, colour);
}

void Surface::lineBetween(Pixel a, Pixel b, int colour) {
  if (mode_ != DisplayMode::graphics) return;
  drawClipped(a, b, state_.viewport, static_cast<std::uint8_t>(colour >= 0 && colour < 16 ? colour : 15));
}

void Surface::drawLine(std::optional<PointSpec> p1, PointSpec p2, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel a = p1 ? state_.resolve(*p1) : state_.lastPoint;
  const Pixel b = state_.resolve(p2);
  state_.drawColour = *drawn;
  drawClipped(a, b, state_.viewport, *drawn);
}

void Surface::drawBox(PointSpec p1, PointSpec p2, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel a = state_.resolve(p1);
  const Pixel b = state_.resolve(p2);
  state_.drawColour = *drawn;
  drawOutline(a, b, state_.viewport, *drawn);
}

}  // namespace vanto
