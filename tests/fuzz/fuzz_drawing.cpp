// Fuzz target for the surface and drawing strings: the input is a script of
// operations (viewports, logical windows, points, lines, boxes, fills, clears,
// drawing strings with their scale and turn, fill-queue limits, the text mode)
// with arguments taken from the input, some of them beyond the screen. After
// each operation: no pixel outside the region the operation may touch has
// changed, every pixel is a colour 0..15, the fill queue kept to its limit,
// and the only errors raised are 5, 7 and 13, each where it can arise.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/drawstring.h"
#include "platform/screen.h"

namespace vanto::fuzz {
namespace {

// Reads the script front to back, so that seeds can be written by hand: a
// number in a range takes one byte (two when the range is wider than 256),
// a real takes eight, a string its length byte and its bytes. Past the end
// every read gives zeros.
class ScriptReader {
 public:
  ScriptReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool atEnd() const { return next_ >= size_; }
  std::uint8_t byte() { return atEnd() ? 0 : data_[next_++]; }
  bool flag() { return (byte() & 1) != 0; }
  int inRange(int low, int high) {
    const auto span = static_cast<unsigned>(high - low) + 1;
    unsigned value = byte();
    if (span > 256) value |= unsigned{byte()} << 8;
    return low + static_cast<int>(value % span);
  }
  double real() {
    std::uint8_t bytes[sizeof(double)] = {};
    for (std::uint8_t& b : bytes) b = byte();
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  std::string text() {
    std::string value(byte(), '\0');
    for (char& c : value) c = static_cast<char>(byte());
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

enum class Op : std::uint8_t {
  setViewport,
  resetViewport,
  setWindow,
  resetWindow,
  plot,
  drawLine,
  drawBox,
  fillBox,
  floodFill,
  drawString,
  clearViewport,
  clearScreen,
  setFillQueueLimit,
  setForegroundColour,
  textMode,
};
constexpr int kOperations = static_cast<int>(Op::textMode) + 1;

// A coordinate: mostly on or near the screen, sometimes a half, sometimes far off.
double coordinate(ScriptReader& in) {
  switch (in.inRange(0, 7)) {
    case 0: return in.inRange(-40000, 40000);
    case 1: return in.inRange(-700, 1300) + 0.5;
    case 2: return in.real();
    default: return in.inRange(-20, 660);
  }
}

PointSpec point(ScriptReader& in) {
  const bool relative = in.inRange(0, 3) == 0;
  const double x = relative ? in.inRange(-50, 50) : coordinate(in);
  const double y = relative ? in.inRange(-50, 50) : coordinate(in);
  return relative ? PointSpec::by(x, y) : PointSpec::at(x, y);
}

// Omitted, a palette colour, a number drawn as 15, or one that fails.
ColourArg colour(ScriptReader& in) {
  switch (in.inRange(0, 9)) {
    case 0: return {};
    case 1: return in.inRange(16, 255);
    case 2: {
      constexpr int kFailing[] = {-1, 256, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
      return kFailing[in.inRange(0, 3)];
    }
    default: return in.inRange(0, 15);
  }
}

int pixelCoordinate(ScriptReader& in) { return in.inRange(-3, 643); }

// The rectangle (inclusive, screen pixels) outside which an operation may not
// change a pixel.
struct Region {
  int xmin, ymin, xmax, ymax;
  bool holds(int x, int y) const { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; }
};

Region viewportOf(const Surface& surface) {
  const Rect& v = surface.viewport();
  return {v.xmin, v.ymin, v.xmax, v.ymax};
}

class Run {
 public:
  Run() {
    errors_.install([this](int number) { raised_.push_back(number); });
    screen_.setDisplayMode(DisplayMode::graphics);
    variables_.set("colour", 1);
    variables_.set("half", 2.5);
    variables_.set("far", 1e300);
    variables_.set("self", std::string("r2xself;"));
  }

  void step(ScriptReader& in) {
    Surface& surface = screen_.surface;
    const auto op = static_cast<Op>(in.inRange(0, kOperations - 1));
    const Region viewport = viewportOf(surface);
    Region allowed = viewport;
    bool everything = false;
    raised_.clear();
    peakBefore_ = surface.lastFillQueuePeak();
    std::ranges::copy(surface.frame().pixels(), before_.begin());

    switch (op) {
      case Op::setViewport: {
        const int x1 = pixelCoordinate(in);
        const int y1 = pixelCoordinate(in);
        const int x2 = pixelCoordinate(in);
        const int y2 = pixelCoordinate(in);
        const ColourArg fill = colour(in);
        const ColourArg frame = colour(in);
        surface.setViewport(x1, y1, x2, y2, fill, frame);
        // The new viewport and its frame one pixel around it.
        allowed = {std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1};
        break;
      }
      case Op::resetViewport: surface.resetViewport(); break;
      case Op::setWindow: {
        const double x1 = coordinate(in);
        const double y1 = coordinate(in);
        const bool same = in.inRange(0, 7) == 0;
        const double x2 = same ? x1 : coordinate(in);
        const double y2 = coordinate(in);
        surface.setWindow(x1, y1, x2, y2);
        break;
      }
      case Op::resetWindow: surface.resetWindow(); break;
      case Op::plot: {
        const PointSpec p = point(in);
        surface.plot(p, colour(in));
        break;
      }
      case Op::drawLine: {
        const bool fromLast = in.flag();
        const std::optional<PointSpec> from = fromLast ? std::nullopt : std::optional<PointSpec>(point(in));
        const PointSpec to = point(in);
        surface.drawLine(from, to, colour(in));
        break;
      }
      case Op::drawBox:
      case Op::fillBox: {
        const PointSpec p1 = point(in);
        const PointSpec p2 = point(in);
        const ColourArg c = colour(in);
        op == Op::drawBox ? surface.drawBox(p1, p2, c) : surface.fillBox(p1, p2, c);
        break;
      }
      case Op::floodFill: {
        const PointSpec seed = point(in);
        const ColourArg paint = colour(in);
        surface.floodFill(seed, paint, colour(in));
        break;
      }
      case Op::drawString: {
        const std::string commands = in.text();
        variables_.set("shape", commands);
        drawString(surface, in.flag() ? commands : std::string("xshape;"), variables_);
        break;
      }
      case Op::clearViewport: surface.clearViewport(); break;
      case Op::clearScreen:
        screen_.clearScreen();
        everything = true;
        break;
      case Op::setFillQueueLimit:
        fillQueueLimit_ = in.flag() ? Surface::kDefaultFillQueueLimit : in.inRange(1, 64);
        surface.setFillQueueLimit(fillQueueLimit_);
        break;
      case Op::setForegroundColour: screen_.text.setTextColour(in.inRange(0, 15)); break;
      case Op::textMode:
        // Rare, and every later operation fails until the mode comes back.
        if (in.inRange(0, 15) == 0) {
          screen_.setDisplayMode(DisplayMode::text);
          textModeSteps_ = in.inRange(1, 4);
          everything = true;
        }
        break;
    }
    checkAfter(op, everything ? Region{0, 0, kScreenWidth - 1, kScreenHeight - 1} : allowed);
    if (textModeSteps_ > 0 && op != Op::textMode && --textModeSteps_ == 0) {
      screen_.setDisplayMode(DisplayMode::graphics);
    }
  }

 private:
  void checkAfter(Op op, Region allowed) {
    const Surface& surface = screen_.surface;
    const std::string name = "operation " + std::to_string(static_cast<int>(op));
    const bool textMode = surface.displayMode() == DisplayMode::text;
    for (int y = 0; y < kScreenHeight; ++y) {
      const std::uint8_t* row = surface.frame().pixels().data() + y * kScreenWidth;
      const std::uint8_t* rowBefore = before_.data() + y * kScreenWidth;
      if (std::memcmp(row, rowBefore, kScreenWidth) == 0) continue;
      for (int x = 0; x < kScreenWidth; ++x) {
        const std::uint8_t now = row[x];
        if (now == rowBefore[x]) continue;
        // The messages are made only for a finding: this runs for every pixel drawn.
        if (now > 15) finding(name + " wrote colour " + std::to_string(now));
        if (textMode && op != Op::textMode) finding(name + " drew in the text mode");
        if (!allowed.holds(x, y))
          finding(name + " changed pixel (" + std::to_string(x) + "," + std::to_string(y) +
                  ") outside the region it may touch");
      }
    }
    require(surface.drawColour() >= 0 && surface.drawColour() <= 15,
            name + " left drawing colour " + std::to_string(surface.drawColour()));
    const bool fills = op == Op::floodFill || op == Op::drawString;
    // A fill that did not run leaves the last fill's peak, which may be from
    // before a lower limit was set.
    if (fills && surface.lastFillQueuePeak() != peakBefore_) {
      require(surface.lastFillQueuePeak() <= fillQueueLimit_,
              name + " queued " + std::to_string(surface.lastFillQueuePeak()) + " spans, over the limit " +
                  std::to_string(fillQueueLimit_));
    }
    for (const int number : raised_) {
      const bool known = number == kIllegalFunctionCall || (number == kOutOfMemory && fills) ||
                         (number == kTypeMismatch && op == Op::drawString);
      require(known, name + " raised error " + std::to_string(number));
    }
    const bool draws = op == Op::setViewport || op == Op::plot || op == Op::drawLine || op == Op::drawBox ||
                       op == Op::fillBox || op == Op::floodFill || op == Op::drawString || op == Op::clearViewport ||
                       op == Op::clearScreen;
    if (textMode && draws) require(!raised_.empty(), name + " in the text mode raised no error");
  }

  ErrorChannel errors_;
  Screen screen_{errors_};
  DrawVariables variables_;
  std::vector<int> raised_;
  std::vector<std::uint8_t> before_ = std::vector<std::uint8_t>(kScreenWidth * kScreenHeight);
  std::size_t fillQueueLimit_ = Surface::kDefaultFillQueueLimit;
  std::size_t peakBefore_ = 0;
  int textModeSteps_ = 0;
};

}  // namespace
}  // namespace vanto::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vanto::fuzz::ScriptReader in(data, size);
  vanto::fuzz::Run run;
  for (int steps = 0; steps < 64 && !in.atEnd(); ++steps) run.step(in);
  return 0;
}
