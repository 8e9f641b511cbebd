// The flood fill bounded by a border colour. It works on horizontal runs
// with a first-in, first-out queue of spans, never recursing, and scans and
// paints whole runs a machine word (or a memchr/memset) at a time, because the
// largest fills of the program cover most of the screen.
//
// The order of the steps is part of the result: a child run that was already
// entirely of the paint colour is not queued, so the fill stops spreading past
// rows that had the paint colour, and the letter-erasing fill of play relies on
// exactly where it stops.
#include <bit>
#include <cstring>

#include "platform/surface.h"

namespace vanto {
namespace {

constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr std::uint64_t kSevenBits = 0x7f7f7f7f7f7f7f7full;

std::uint64_t load(const std::uint8_t* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is zero, and no other bit.
std::uint64_t zeroBytes(std::uint64_t word) { return ~(((word & kSevenBits) + kSevenBits) | word | kSevenBits); }

// Byte positions in memory order of the lowest / highest flagged byte.
std::size_t firstFlagged(std::uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little) return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
  return static_cast<std::size_t>(std::countl_zero(flags)) / 8;
}
std::size_t lastFlagged(std::uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little) return 7 - static_cast<std::size_t>(std::countl_zero(flags)) / 8;
  return 7 - static_cast<std::size_t>(std::countr_zero(flags)) / 8;
}

// Index of the first byte of p[0..n) that differs from value, or n.
std::size_t findOther(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t differing = load(p + i) ^ pattern;
    if (differing != 0) return i + firstFlagged(~zeroBytes(differing) & kHighBits);
  }
  for (; i < n; ++i)
    if (p[i] != value) return i;
  return n;
}

// Index of the first byte of p[0..n) equal to value, or n.
std::size_t findEqual(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  if (n == 0 || p[0] == value) return 0;  // the comb's 1-pixel runs end at once
  const void* found = std::memchr(p, value, n);
  return found ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - p) : n;
}

// Number of bytes at the end of p[0..n) that differ from value.
std::size_t trailingOthers(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  std::size_t i = n;
  while (i >= 8) {
    const std::uint64_t equal = zeroBytes(load(p + i - 8) ^ pattern);
    if (equal != 0) return n - (i - 8 + lastFlagged(equal)) - 1;
    i -= 8;
  }
  while (i > 0 && p[i - 1] != value) --i;
  return n - i;
}

bool anyOther(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  if (n == 0) return false;
  if (p[0] != value) return true;
  const std::uint64_t pattern = kLowBits * value;
  std::size_t i = 0;
  std::uint64_t differing = 0;
  for (; i + 32 <= n; i += 32)
    differing |= (load(p + i) ^ pattern) | (load(p + i + 8) ^ pattern) | (load(p + i + 16) ^ pattern) |
                 (load(p + i + 24) ^ pattern);
  for (; i + 8 <= n; i += 8) differing |= load(p + i) ^ pattern;
  if (differing != 0) return true;
  for (; i < n; ++i)
    if (p[i] != value) return true;
  return false;
}

}  // namespace

// One run of the fill: the colours, the viewport's bounds and the queue.
class Surface::FillRun {
 public:
  FillRun(Surface& surface, std::uint8_t paint, std::uint8_t border)
      : surface_(surface),
        pixels_(surface.pixels_.data()),
        view_(surface.viewport_),
        paint_(paint),
        border_(border),
        queue_(surface.fillQueue_) {}

  void run(Pixel seed) {
    std::uint8_t* row = rowAt(seed.y);
    if (row[seed.x] == border_) return;
    const int first = seed.x - static_cast<int>(trailingOthers(row + view_.xmin, seed.x - view_.xmin, border_));
    const int last = runEnd(row, seed.x);
    paint(row, first, last);
    const FillSpan seedSpan{static_cast<std::int16_t>(seed.y), static_cast<std::int16_t>(first),
                            static_cast<std::int16_t>(last - first + 1), 0};
    if (!push(seedSpan, +1)) return;
    if (!process(seedSpan, -1)) return;
    while (count_ > 0) {
      const FillSpan span = queue_[head_];
      head_ = (head_ + 1) & (queue_.size() - 1);
      --count_;
      if (!process(span, span.direction)) return;
    }
  }

  std::size_t peak() const { return peak_; }

 private:
  std::uint8_t* rowAt(int y) const { return pixels_ + y * kScreenWidth; }

  // The last column of the run that starts at x: up to a border pixel or the
  // viewport's right edge.
  int runEnd(const std::uint8_t* row, int x) const {
    return x + static_cast<int>(findEqual(row + x, view_.xmax - x + 1, border_)) - 1;
  }

  // Paints columns first..last; true if any of them did not have the paint colour.
  bool paint(std::uint8_t* row, int first, int last) const {
    const auto length = static_cast<std::size_t>(last - first + 1);
    if (!anyOther(row + first, length, paint_)) return false;
    std::memset(row + first, paint_, length);
    return true;
  }

  // Processes one parent span looking in `direction`; false once the fill
  // must stop (the queue is full).
  bool process(const FillSpan& parent, int direction) {
    const int y = parent.row + direction;
    if (y < view_.ymin || y > view_.ymax) return true;
    std::uint8_t* row = rowAt(y);
    const int a = parent.first;
    const int parentLast = a + parent.length - 1;

    int x = a + static_cast<int>(findOther(row + a, parent.length, border_));
    if (x > parentLast) return true;

    // The first child also reaches left when it starts right at the parent's start.
    int first = x;
    if (x == a) first = a - static_cast<int>(trailingOthers(row + view_.xmin, a - view_.xmin, border_));
    int last = runEnd(row, x);
    const bool leftChanged = first < a && paint(row, first, a - 1);
    const bool restChanged = paint(row, a > first ? a : first, last);
    if (leftChanged && a - first >= 2 && !push(span(y, first, a - 1), -direction)) return false;
    if ((leftChanged || restChanged) && !push(span(y, first, last), direction)) return false;

    // Further runs that start under the parent; the last may reach beyond it.
    x = last + 1;
    while (x <= parentLast) {
      x += static_cast<int>(findOther(row + x, parentLast - x + 1, border_));
      if (x > parentLast) break;
      const int runLast = runEnd(row, x);
      if (paint(row, x, runLast) && !push(span(y, x, runLast), direction)) return false;
      last = runLast;
      x = runLast + 1;
    }

    // The overhang past the parent looks back, without the column next to the
    // parent's end: that pixel on the parent's row is a border pixel.
    const int overhang = last - parentLast;
    if (overhang >= 2 && !push(span(y, parentLast + 2, last), -direction)) return false;
    return true;
  }

  static FillSpan span(int y, int first, int last) {
    return {static_cast<std::int16_t>(y), static_cast<std::int16_t>(first), static_cast<std::int16_t>(last - first + 1),
            0};
  }

  bool push(FillSpan span, int direction) {
    if (count_ >= surface_.fillQueueLimit_) {
      surface_.errors_.raise(kOutOfMemory);
      return false;
    }
    if (count_ == queue_.size()) grow();
    span.direction = static_cast<std::int8_t>(direction);
    queue_[(head_ + count_) & (queue_.size() - 1)] = span;
    ++count_;
    if (count_ > peak_) peak_ = count_;
    return true;
  }

  // Doubles the ring, keeping the queue's order.
  void grow() {
    std::vector<FillSpan> larger(queue_.empty() ? 256 : queue_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) larger[i] = queue_[(head_ + i) & (queue_.size() - 1)];
    queue_.swap(larger);
    head_ = 0;
  }

  Surface& surface_;
  std::uint8_t* pixels_;
  const Viewport view_;
  const std::uint8_t paint_, border_;
  std::vector<FillSpan>& queue_;  // capacity a power of two
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::size_t peak_ = 0;
};

void Surface::fillFrom(Pixel seed, int paint, int border) {
  if (mode_ != DisplayMode::graphics || !insideViewport(seed)) return;
  const auto asDrawn = [](int colour) { return static_cast<std::uint8_t>(colour >= 0 && colour < 16 ? colour : 15); };
  FillRun fill(*this, asDrawn(paint), asDrawn(border));
  fill.run(seed);
  lastFillQueuePeak_ = fill.peak();
  touch();
}

void Surface::floodFill(PointSpec p, Colour paint, Colour border) {
  if (!requireGraphics()) return;
  const auto paintColour = colourArgument(paint);
  if (!paintColour) return;
  const auto borderColour = border ? colourArgument(border) : paintColour;
  if (!borderColour) return;
  const Pixel seed = resolve(p);
  if (!insideViewport(seed)) return;
  drawColour_ = *paintColour;
  fillFrom(seed, *paintColour, *borderColour);
}

}  // namespace vanto
