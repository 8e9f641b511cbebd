// The drawing surface of the program's screens: the verbs its artwork and
// play screen draw with (viewport, logical window, plot, lines, boxes, the
// span flood fill, clearing), applied to a frame of pixels and the shared
// drawing state. The pen of drawing strings is kept beside them; it is theirs
// and catches up with the state by itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/draw_pen.h"
#include "platform/draw_state.h"
#include "platform/errors.h"
#include "platform/frame.h"
#include "platform/palette.h"

namespace vanto {

enum class DisplayMode { graphics, text };

// The colour argument of a drawing operation: a palette colour, a number the
// program computed (16..255 draw as 15, anything else fails), or omitted.
class ColourArg {
 public:
  ColourArg() = default;
  ColourArg(std::nullopt_t) {}
  ColourArg(int number) : value_(number) {}
  ColourArg(Colour colour) : value_(number(colour)) {}
  ColourArg(std::optional<int> number) : value_(number) {}

  bool given() const { return value_.has_value(); }
  explicit operator bool() const { return given(); }
  int valueOr(int fallback) const { return value_.value_or(fallback); }
  const std::optional<int>& asOptional() const { return value_; }
  void reset() { value_.reset(); }

 private:
  std::optional<int> value_;
};

// The flood fill's queue of spans, kept from fill to fill, and its bound.
struct FillQueueStorage {
  static constexpr std::size_t kDefaultLimit = std::size_t(1) << 20;
  std::vector<std::uint64_t> spans;  // a ring whose size is a power of two
  std::size_t limit = kDefaultLimit;
  std::size_t lastPeak = 0;
};

class DrawVariables;

class Surface {
 public:
  explicit Surface(ErrorChannel& errors);

  // Everything below setDisplayMode needs the graphics mode and otherwise
  // raises Illegal function call. A colour argument below 0 or above 255 does
  // the same and the operation does nothing else; 16..255 draw as 15.
  void setDisplayMode(DisplayMode mode);
  DisplayMode displayMode() const { return mode_; }

  // Bad corners raise Illegal function call after the reset to the whole
  // screen, which is then the viewport.
  void setViewport(int x1, int y1, int x2, int y2, ColourArg fill = {}, ColourArg frame = {});
  void resetViewport();
  void setWindow(double wx1, double wy1, double wx2, double wy2);
  void resetWindow();
  void clearViewport();
  // Clears the pixels and does what clearViewport does; homing the text cursor
  // is the text layer's part (Screen::clearScreen does both).
  void clearScreen();

  void plot(PointSpec p, ColourArg colour = {});
  void drawLine(std::optional<PointSpec> p1, PointSpec p2, ColourArg colour = {});
  void drawBox(PointSpec p1, PointSpec p2, ColourArg colour = {});
  void fillBox(PointSpec p1, PointSpec p2, ColourArg colour = {});
  void floodFill(PointSpec p, ColourArg paint = {}, ColourArg border = {});

  // Screen-pixel forms for drawing strings and benchmarks: they resolve no
  // point and leave the drawing state alone. Colours 16..255 are taken as 15;
  // in the text mode they draw nothing (the caller raises the error).
  // A line between two screen pixels, both ends included, clipped to the viewport.
  void lineBetween(Pixel a, Pixel b, int colour);
  // The flood fill from a screen pixel; a seed outside the viewport fills nothing.
  // May raise Out of memory (the fill queue is full), keeping what it painted.
  void fillFrom(Pixel seed, int paint, int border);
  bool insideViewport(Pixel p) const { return state_.viewport.contains(p); }

  const DrawState& state() const { return state_; }
  Pixel lastPoint() const { return state_.lastPoint; }
  void setLastPoint(Pixel p) { state_.lastPoint = p; }
  int drawColour() const { return state_.drawColour; }
  void setDrawColour(int colour) { state_.drawColour = colour; }
  int foregroundColour() const { return state_.foregroundColour; }
  void setForegroundColour(int colour) { state_.foregroundColour = colour; }
  const Rect& viewport() const { return state_.viewport; }
  bool windowInForce() const { return state_.window.has_value(); }
  // The pen as the next drawing string finds it.
  DrawPen pen() const { return pen_.caughtUp(state_); }

  const Frame& frame() const { return frame_; }
  Frame& frame() { return frame_; }
  std::uint8_t pixel(int x, int y) const { return frame_.at(x, y); }

  // The flood fill's queue peak (in spans) of the last fill, for benchmarks.
  std::size_t lastFillQueuePeak() const { return fillQueue_.lastPeak; }
  // Bounds the fill queue (spans); exceeding it raises Out of memory.
  void setFillQueueLimit(std::size_t spans) { fillQueue_.limit = spans; }
  static constexpr std::size_t kDefaultFillQueueLimit = FillQueueStorage::kDefaultLimit;
  // For benchmarks of the program's own fills: called with the surface as it
  // is just before each fill from a seed inside the viewport, and the fill's
  // seed and colours as fillFrom takes them. Copies of the surface keep it.
  using FillWatch = std::function<void(const Surface& before, Pixel seed, int paint, int border)>;
  void watchFills(FillWatch watch) { fillWatch_ = std::move(watch); }

  ErrorChannel& errors() { return errors_; }

 private:
  friend void drawString(Surface& surface, std::string_view commands, const DrawVariables& variables);

  bool requireGraphics();
  // A colour argument as drawn (given, else the foreground colour); empty after
  // raising Illegal function call for a number outside 0..255.
  std::optional<std::uint8_t> colourArgument(ColourArg colour);
  void drawClipped(Pixel a, Pixel b, const Rect& clip, std::uint8_t colour);
  // The four sides of the rectangle with corners a and b, each clipped.
  void drawOutline(Pixel a, Pixel b, const Rect& clip, std::uint8_t colour);

  ErrorChannel& errors_;
  DisplayMode mode_ = DisplayMode::graphics;
  Frame frame_;
  DrawState state_;
  DrawPen pen_;
  FillQueueStorage fillQueue_;
  FillWatch fillWatch_;
};

// A colour number as the surface draws it: 16..255 are taken as 15. Empty for
// numbers below 0 or above 255, which fail with Illegal function call.
std::optional<std::uint8_t> drawableColour(int colour);

}  // namespace vanto
