// The surface's verbs for display modes, viewports, windows, plotting, filled
// boxes and clearing: which state each leaves behind. Lines live in line.cpp,
// the flood fill in floodfill.cpp, the state's own rules in draw_state.cpp.
#include "platform/surface.h"

#include <algorithm>
#include <cmath>

#include "platform/clip.h"

namespace vanto {

std::optional<std::uint8_t> drawableColour(int colour) {
  if (colour < 0 || colour > 255) return std::nullopt;
  return static_cast<std::uint8_t>(std::min(colour, 15));
}

// Going through setDisplayMode gives a new surface the same cleared frame and default state that a
// later mode change leaves.
Surface::Surface(ErrorChannel& errors) : errors_(errors) { setDisplayMode(DisplayMode::graphics); }

void Surface::setDisplayMode(DisplayMode mode) {
  mode_ = mode;
  frame_.fill(kWholeScreen, 0);
  // The count carries on across the reset. Restarting it could repeat an earlier value and hide
  // the change from code that compares counts.
  const std::uint32_t viewportChanges = state_.viewportChanges;
  state_ = DrawState{};
  state_.viewportChanges = viewportChanges + 1;
}

// Callers must leave at once on false, since raising the error doesn't by itself end the
// operation.
bool Surface::requireGraphics() {
  if (mode_ == DisplayMode::graphics) return true;
  errors_.raise(kIllegalFunctionCall);
  return false;
}

// An omitted colour takes the foreground colour and passes the same range check, so it too fails
// if setForegroundColour was given a number such as 300.
std::optional<std::uint8_t> Surface::colourArgument(ColourArg colour) {
  const auto drawn = drawableColour(colour.valueOr(state_.foregroundColour));
  if (!drawn) errors_.raise(kIllegalFunctionCall);
  return drawn;
}

// Viewport and window ------------------------------------------------------------

void Surface::resetViewport() {
  if (!requireGraphics()) return;
  state_.enterViewport(kWholeScreen);
}

void Surface::setViewport(int x1, int y1, int x2, int y2, ColourArg fill, ColourArg frame) {
  if (!requireGraphics()) return;
  // Both colours are checked before the viewport is touched, so a bad one changes nothing. An
  // omitted one stays empty here and doesn't fall back to the foreground colour.
  std::optional<std::uint8_t> fillColour, frameColour;
  if (fill && !(fillColour = colourArgument(fill))) return;
  if (frame && !(frameColour = colourArgument(frame))) return;

  resetViewport();
  const Rect wanted{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // The corners are sorted by now, so equality means a viewport one pixel wide or high: (10, 5) to
  // (10, 50) fails.
  if (wanted.xmin == wanted.xmax || wanted.ymin == wanted.ymax || !kWholeScreen.contains({wanted.xmin, wanted.ymin}) ||
      !kWholeScreen.contains({wanted.xmax, wanted.ymax})) {
    errors_.raise(kIllegalFunctionCall);
    return;
  }
  state_.viewport = wanted;
  if (fillColour) {
    frame_.fill(wanted, *fillColour);
    state_.drawColour = *fillColour;
  }
  if (frameColour) {
    // The frame lies just outside the viewport, so only the screen clips it.
    state_.drawColour = *frameColour;
    // A viewport from (10, 10) to (20, 20) gets its frame from (9, 9) to (21, 21).
    drawOutline({wanted.xmin - 1, wanted.ymin - 1}, {wanted.xmax + 1, wanted.ymax + 1}, kWholeScreen, *frameColour);
  }
  state_.enterViewport(wanted);
}

void Surface::setWindow(double wx1, double wy1, double wx2, double wy2) {
  if (!requireGraphics()) return;
  // NaN compares unequal even to itself, so the equality tests below would let it through. A
  // failure also drops the window that was in force.
  const bool finite = std::isfinite(wx1) && std::isfinite(wy1) && std::isfinite(wx2) && std::isfinite(wy2);
  if (!finite || wx1 == wx2 || wy1 == wy2) {
    state_.window.reset();
    errors_.raise(kIllegalFunctionCall);
    return;
  }
  state_.window = Window{std::min(wx1, wx2), std::min(wy1, wy2), std::max(wx1, wx2), std::max(wy1, wy2), 1, 1, 0, 0};
  state_.layWindow();
}

void Surface::resetWindow() {
  if (!requireGraphics()) return;
  state_.window.reset();
}

// Plotting, boxes, clearing -------------------------------------------------------

void Surface::plot(PointSpec p, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel at = state_.resolve(p);
  state_.drawColour = *drawn;
  // A point outside the viewport sets no pixel, but the draw colour has changed by then.
  if (insideViewport(at)) frame_.set(at.x, at.y, *drawn);
}

void Surface::fillBox(PointSpec p1, PointSpec p2, ColourArg colour) {
  if (!requireGraphics()) return;
  const auto drawn = colourArgument(colour);
  if (!drawn) return;
  const Pixel a = state_.resolve(p1);
  const Pixel b = state_.resolve(p2);
  state_.drawColour = *drawn;
  // A box wholly outside the viewport paints nothing, yet still leaves its colour as the draw
  // colour.
  if (const auto inside = clipRect(a, b, state_.viewport)) frame_.fill(*inside, *drawn);
}

void Surface::clearViewport() {
  if (!requireGraphics()) return;
  frame_.fill(state_.viewport, 0);
  // The viewport stays, and so does the window's logical last point.
  ++state_.viewportChanges;
  state_.centreLastPoint();
  state_.drawColour = state_.foregroundColour;
}

// Pixels outside the viewport are cleared too, but unlike setDisplayMode this doesn't replace the
// drawing state, so the foreground colour survives.
void Surface::clearScreen() {
  if (!requireGraphics()) return;
  frame_.fill(kWholeScreen, 0);
  ++state_.viewportChanges;
  state_.centreLastPoint();
  state_.drawColour = state_.foregroundColour;
}

}  // namespace vanto
