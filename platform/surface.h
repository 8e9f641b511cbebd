// The 640x480, 16-colour drawing surface and its primitives: viewport, logical
// window, points, lines, boxes, the span flood fill and clearing. Pixels are
// colour numbers 0..15; RGB exists only where a host shows or saves a frame.
// Every drawing operation shares one screen state (viewport, window, last
// point, drawing colour, foreground colour and the pen of drawing strings).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/errors.h"
#include "platform/palette.h"

namespace vanto {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

enum class DisplayMode { graphics, text };

struct Pixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A point argument: absolute, or relative to the last point. Components may be
// integers or reals such as 24.5.
struct PointSpec {
  double x = 0;
  double y = 0;
  bool relative = false;
  static PointSpec at(double x, double y) { return {x, y, false}; }
  static PointSpec by(double dx, double dy) { return {dx, dy, true}; }
};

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

// Pen state of drawing-command strings; lives here because the surface's
// operations reset it.
struct DrawPen {
  std::uint8_t fractionX = 128;  // 1/256 pixel
  std::uint8_t fractionY = 128;
  int scale = 0;  // 0 unscaled, else 1..255 (quarter pixels per unit)
  bool rotated = false;
  float cosine = 1.0f;
  float sine = 0.0f;
};

class Surface {
 public:
  explicit Surface(ErrorChannel& errors);

  // Mode and state ----------------------------------------------------------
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

  // Primitives ----------------------------------------------------------------
  void plot(PointSpec p, ColourArg colour = {});
  void drawLine(std::optional<PointSpec> p1, PointSpec p2, ColourArg colour = {});
  void drawBox(PointSpec p1, PointSpec p2, ColourArg colour = {});
  void fillBox(PointSpec p1, PointSpec p2, ColourArg colour = {});
  void floodFill(PointSpec p, ColourArg paint = {}, ColourArg border = {});

  // Screen-pixel forms used by drawing strings and hosts -------------------------
  // Neither resolves a point nor touches lastPoint, drawColour or the pen: the
  // caller keeps those. Colours 16..255 are taken as 15. In the text mode they
  // draw nothing (the caller raises the error).
  // A line between two screen pixels, both ends included, clipped to the viewport.
  void lineBetween(Pixel a, Pixel b, int colour);
  // The flood fill from a screen pixel; a seed outside the viewport fills nothing.
  // May raise Out of memory (the fill queue is full), keeping what it painted.
  void fillFrom(Pixel seed, int paint, int border);
  bool insideViewport(Pixel p) const;

  // State readers and setters ------------------------------------------------------
  Pixel lastPoint() const { return lastPoint_; }
  void setLastPoint(Pixel p) { lastPoint_ = p; }
  int drawColour() const { return drawColour_; }
  void setDrawColour(int colour) { drawColour_ = colour; }
  int foregroundColour() const { return foregroundColour_; }
  void setForegroundColour(int colour) { foregroundColour_ = colour; }
  DrawPen& pen() { return pen_; }
  const DrawPen& pen() const { return pen_; }
  void resetPen();

  struct Viewport {
    int xmin = 0, ymin = 0, xmax = kScreenWidth - 1, ymax = kScreenHeight - 1;
  };
  const Viewport& viewport() const { return viewport_; }
  bool windowInForce() const { return window_.has_value(); }

  // Pixels ---------------------------------------------------------------------------
  std::uint8_t pixel(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
  void setPixel(int x, int y, std::uint8_t colour);  // not clipped to the viewport; bumps version()
  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint8_t* pixelsForWriting();  // bumps version()
  // Bumped by every operation that may change a pixel; hosts compare it to
  // know whether a frame must be presented again.
  std::uint64_t version() const { return version_; }
  void touch() { ++version_; }

  // The flood fill's queue peak (in spans) of the last fill, for benchmarks.
  std::size_t lastFillQueuePeak() const { return lastFillQueuePeak_; }
  // Bounds the fill queue (spans); exceeding it raises Out of memory.
  void setFillQueueLimit(std::size_t spans) { fillQueueLimit_ = spans; }
  static constexpr std::size_t kDefaultFillQueueLimit = std::size_t(1) << 20;

  ErrorChannel& errors() { return errors_; }

 private:
  struct Window {
    double wx1, wy1, wx2, wy2;
    double sx, sy;
    float lastX, lastY;  // logical last point
  };
  // One pending span of the flood fill, packed in one word: its row, first
  // column and length, and where to look next (up or down).
  using FillSpan = std::uint64_t;
  class FillRun;  // the fill itself (floodfill.cpp)

  Pixel resolve(PointSpec p);
  bool requireGraphics();
  // A colour argument as drawn (given, else the foreground colour); empty after
  // raising Illegal function call for a number outside 0..255.
  std::optional<std::uint8_t> colourArgument(ColourArg colour);
  void layWindow();  // recomputes sx, sy and the logical last point
  void moveToViewportCentre();
  void paintRect(int x1, int y1, int x2, int y2, std::uint8_t colour);  // inclusive, unclipped
  void drawClipped(Pixel a, Pixel b, const Viewport& clip, std::uint8_t colour);

  ErrorChannel& errors_;
  DisplayMode mode_ = DisplayMode::graphics;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  Viewport viewport_;
  std::optional<Window> window_;
  Pixel lastPoint_{320, 240};
  int drawColour_ = 15;
  int foregroundColour_ = 15;
  DrawPen pen_;
  std::uint64_t version_ = 0;
  std::size_t lastFillQueuePeak_ = 0;
  std::size_t fillQueueLimit_ = kDefaultFillQueueLimit;
  std::vector<FillSpan> fillQueue_;  // ring buffer, kept from fill to fill
};

// Rounds to the nearest integer, an exact half to the even neighbour.
// Saturates far beyond the screen (and takes NaN as 0) so that no coordinate
// arithmetic can overflow.
int roundHalfEven(double value);
inline constexpr int kCoordinateLimit = 1 << 30;

// A colour number as the surface draws it: 16..255 are taken as 15. Empty for
// numbers below 0 or above 255, which fail with Illegal function call.
std::optional<std::uint8_t> drawableColour(int colour);

}  // namespace vanto
