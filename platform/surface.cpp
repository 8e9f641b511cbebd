// Screen state of the surface: display modes, viewport, logical window, the
// resolution of point arguments, plotting, filled boxes and clearing. Lines
// live in line.cpp, the flood fill in floodfill.cpp.
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vanto {
namespace {

int saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace

int roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  if (value >= kCoordinateLimit) return kCoordinateLimit;
  if (value <= -kCoordinateLimit) return -kCoordinateLimit;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact in this range
  auto result = static_cast<long long>(below);
  if (fraction > 0.5 || (fraction == 0.5 && (result & 1) != 0)) ++result;
  return static_cast<int>(result);
}

std::optional<std::uint8_t> drawableColour(int colour) {
  if (colour < 0 || colour > 255) return std::nullopt;
  return static_cast<std::uint8_t>(std::min(colour, 15));
}

Surface::Surface(ErrorChannel& errors) : errors_(errors) { setDisplayMode(DisplayMode::graphics); }

void Surface::setDisplayMode(DisplayMode mode) {
  mode_ = mode;
  pixels_.fill(0);
  viewport_ = Viewport{};
  window_.reset();
  lastPoint_ = {320, 240};
  foregroundColour_ = 15;
  drawColour_ = 15;
  resetPen();
  touch();
}

bool Surface::requireGraphics() {
  if (mode_ == DisplayMode::graphics) return true;
  errors_.raise(kIllegalFunctionCall);
  return false;
}

std::optional<std::uint8_t> Surface::colourArgument(ColourArg colour) {
  const auto drawn = drawableColour(colour.valueOr(foregroundColour_));
  if (!drawn) errors_.raise(kIllegalFunctionCall);
  return drawn;
}

void Surface::resetPen() { pen_ = DrawPen{}; }

bool Surface::insideViewport(Pixel p) const {
  return p.x >= viewport_.xmin && p.x <= viewport_.xmax && p.y >= viewport_.ymin && p.y <= viewport_.ymax;
}

void Surface::setPixel(int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  pixels_[y * kScreenWidth + x] = colour;
  touch();
}

std::uint8_t* Surface::pixelsForWriting() {
  touch();
  return pixels_.data();
}

void Surface::paintRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const auto width = static_cast<std::size_t>(x2 - x1 + 1);
  for (int y = y1; y <= y2; ++y) std::memset(&pixels_[y * kScreenWidth + x1], colour, width);
  touch();
}

// Viewport and window ------------------------------------------------------------

void Surface::moveToViewportCentre() {
  lastPoint_ = {viewport_.xmin + (viewport_.xmax - viewport_.xmin + 1) / 2,
                viewport_.ymin + (viewport_.ymax - viewport_.ymin + 1) / 2};
}

void Surface::layWindow() {
  if (!window_) return;
  Window& w = *window_;
  w.sx = (viewport_.xmax - viewport_.xmin) / (w.wx2 - w.wx1);
  w.sy = (viewport_.ymax - viewport_.ymin) / (w.wy2 - w.wy1);
  w.lastX = static_cast<float>(w.wx1 + (lastPoint_.x - viewport_.xmin) / w.sx);
  w.lastY = static_cast<float>(w.wy1 + (lastPoint_.y - viewport_.ymin) / w.sy);
}

void Surface::resetViewport() {
  if (!requireGraphics()) return;
  viewport_ = Viewport{};
  resetPen();
  lastPoint_ = {320, 240};
  layWindow();
}

void Surface::setViewport(int x1, int y1, int x2, int y2, ColourArg fill, ColourArg frame) {
  if (!requireGraphics()) return;
  std::optional<std::uint8_t> fillColour, frameColour;
  if (fill && !(fillColour = colourArgument(fill))) return;
  if (frame && !(frameColour = colourArgument(frame))) return;

  resetViewport();
  const Viewport wanted{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (wanted.xmin == wanted.xmax || wanted.ymin == wanted.ymax || wanted.xmin < 0 || wanted.ymin < 0 ||
      wanted.xmax >= kScreenWidth || wanted.ymax >= kScreenHeight) {
    errors_.raise(kIllegalFunctionCall);
    return;
  }
  viewport_ = wanted;
  if (fillColour) {
    paintRect(wanted.xmin, wanted.ymin, wanted.xmax, wanted.ymax, *fillColour);
    drawColour_ = *fillColour;
  }
  if (frameColour) {
    drawColour_ = *frameColour;
    const Viewport screen{};
    const Pixel topLeft{wanted.xmin - 1, wanted.ymin - 1}, bottomRight{wanted.xmax + 1, wanted.ymax + 1};
    drawClipped({topLeft.x, bottomRight.y}, bottomRight, screen, *frameColour);
    drawClipped(topLeft, {bottomRight.x, topLeft.y}, screen, *frameColour);
    drawClipped({bottomRight.x, topLeft.y}, bottomRight, screen, *frameColour);
    drawClipped(topLeft, {topLeft.x, bottomRight.y}, screen, *frameColour);
  }
  resetPen();
  moveToViewportCentre();
  layWindow();
}

void Surface::setWindow(double wx1, double wy1, double wx2, double wy2) {
  if (!requireGraphics()) return;
  const bool finite = std::isfinite(wx1) && std::isfinite(wy1) && std::isfinite(wx2) && std::isfinite(wy2);
  if (!finite || wx1 == wx2 || wy1 == wy2) {
    window_.reset();
    errors_.raise(kIllegalFunctionCall);
    return;
  }
  window_ = Window{std::min(wx1, wx2), std::min(wy1, wy2), std::max(wx1, wx2), std::max(wy1, wy2), 1, 1, 0, 0};
  layWindow();
}

void Surface::resetWindow() {
  if (!requireGraphics()) return;
  window_.reset();
}

// Points --------------------------------------------------------------------------

Pixel Surface::resolve(PointSpec p) {
  Pixel at;
  if (!window_) {
    const long long x = roundHalfEven(p.x), y = roundHalfEven(p.y);
    const Pixel base = p.relative ? lastPoint_ : Pixel{viewport_.xmin, viewport_.ymin};
    at = {saturate(base.x + x), saturate(base.y + y)};
  } else {
    Window& w = *window_;
    const auto logicalX = static_cast<float>(p.relative ? w.lastX + p.x : p.x);
    const auto logicalY = static_cast<float>(p.relative ? w.lastY + p.y : p.y);
    w.lastX = logicalX;
    w.lastY = logicalY;
    at = {saturate(viewport_.xmin + static_cast<long long>(roundHalfEven((logicalX - w.wx1) * w.sx))),
          saturate(viewport_.ymin + static_cast<long long>(roundHalfEven((logicalY - w.wy1) * w.sy)))};
  }
  lastPoint_ = at;
  pen_.fractionX = 128;
  pen_.fractionY = 128;
  return at;
}

// Plotting, boxes, clearing -------------------------------------------------------

void Surface::plot(PointSpec p, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel at = resolve(p);
  drawColour_ = *drawn;
  if (insideViewport(at)) setPixel(at.x, at.y, *drawn);
}

void Surface::fillBox(PointSpec p1, PointSpec p2, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel a = resolve(p1);
  const Pixel b = resolve(p2);
  drawColour_ = *drawn;
  const int x1 = std::max(std::min(a.x, b.x), viewport_.xmin), x2 = std::min(std::max(a.x, b.x), viewport_.xmax);
  const int y1 = std::max(std::min(a.y, b.y), viewport_.ymin), y2 = std::min(std::max(a.y, b.y), viewport_.ymax);
  if (x1 > x2 || y1 > y2) return;  // wholly outside
  paintRect(x1, y1, x2, y2, *drawn);
}

void Surface::clearViewport() {
  if (!requireGraphics()) return;
  paintRect(viewport_.xmin, viewport_.ymin, viewport_.xmax, viewport_.ymax, 0);
  resetPen();
  moveToViewportCentre();
  drawColour_ = foregroundColour_;
}

void Surface::clearScreen() {
  if (!requireGraphics()) return;
  paintRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  resetPen();
  moveToViewportCentre();
  drawColour_ = foregroundColour_;
}

}  // namespace vanto
