// The frame's checked writers: each cuts its rectangle or row to the frame
// before it writes, so no caller can reach past the pixels.
#include "platform/frame.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vanto {

// A point outside the frame returns before the counter moves, so it never makes a host present
// again; a point inside counts as a change even if the colour is the same.
void Frame::set(int x, int y, std::uint8_t colour) {
  if (!Rect{}.contains({x, y})) return;
  pixels_[y * pitch() + x] = static_cast<std::uint8_t>(colour & 15);
  ++version_;
}

namespace {

// Copies n colours, each masked to a colour number, eight at a time.
constexpr std::uint64_t kColourBits = 0x0F0F0F0F0F0F0F0Full;  // each byte a colour number

// Twelve colours go as one word of eight and then four single bytes. The memcpy calls let either
// pointer be unaligned, and the mask is the same in each byte, so byte order doesn't matter.
void copyColours(std::uint8_t* out, const std::uint8_t* in, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, sizeof word);
    word &= kColourBits;
    std::memcpy(out + i, &word, sizeof word);
  }
  for (; i < n; ++i) out[i] = static_cast<std::uint8_t>(in[i] & 15);
}

}  // namespace

void Frame::setBlock(int x, int y, int width, std::span<const std::uint8_t> colours) {
  if (width <= 0) return;
  // The division drops an unfinished last row: 20 colours at width 8 make 2 rows.
  const long long rows = static_cast<long long>(colours.size()) / width;
  // The sums are done in long long so that a position near the int limit can't overflow before it
  // is clipped.
  const long long left = std::max(x, 0), right = std::min<long long>(static_cast<long long>(x) + width, this->width());
  const long long top = std::max(y, 0), bottom = std::min<long long>(y + rows, height());
  if (left >= right || top >= bottom) return;
  // The source index skips what was cut off: with x = -3 and width 8, left is 0 and each row is
  // read from its fourth colour, five in all.
  for (long long row = top; row < bottom; ++row)
    copyColours(&pixels_[static_cast<std::size_t>(row * pitch() + left)],
                &colours[static_cast<std::size_t>((row - y) * width + (left - x))],
                static_cast<std::size_t>(right - left));
  ++version_;
}

void Frame::setBits8Clipped(int x, int y, std::span<const std::uint8_t> rows, std::uint8_t colour) {
  const std::size_t count = std::min<std::size_t>(rows.size(), height());
  std::array<std::uint8_t, 8 * kScreenHeight> bytes;
  // The multiplication puts the colour in each byte, so the AND keeps it where a bit is set: bits
  // 0x81 in colour 5 give 5, six zeros, 5.
  const std::uint64_t colours = 0x0101010101010101ull * (colour & 15);
  for (std::size_t row = 0; row < count; ++row) {
    const std::uint64_t pixels = kBitsAsBytes[rows[row]] & colours;
    std::memcpy(&bytes[row * 8], &pixels, sizeof pixels);
  }
  // Only the rows filled above are passed on, as the rest of the buffer is uninitialised; setBlock
  // does the clipping and bumps the counter.
  setBlock(x, y, 8, std::span(bytes.data(), count * 8));
}

void Frame::fill(Rect area, std::uint8_t colour) {
  const int xmin = std::max(area.xmin, 0), xmax = std::min(area.xmax, width() - 1);
  const int ymin = std::max(area.ymin, 0), ymax = std::min(area.ymax, height() - 1);
  if (xmin > xmax || ymin > ymax) return;
  // Both corners are included, hence the + 1.
  const auto rowLength = static_cast<std::size_t>(xmax - xmin + 1);
  if (rowLength == static_cast<std::size_t>(pitch())) {
    // Whole rows are one run of memory.
    std::memset(&pixels_[ymin * pitch()], colour & 15, rowLength * static_cast<std::size_t>(ymax - ymin + 1));
  } else {
    for (int y = ymin; y <= ymax; ++y) std::memset(&pixels_[y * pitch() + xmin], colour & 15, rowLength);
  }
  ++version_;
}

void Frame::scrollUp(int top, int bottom, int by) {
  top = std::max(top, 0);
  bottom = std::min(bottom, height() - 1);
  if (top > bottom || by <= 0) return;
  const int kept = std::max(bottom - top + 1 - by, 0);
  // Source and target overlap when by is less than kept, so this must be memmove. Scrolling rows
  // 0..479 by 16 keeps 464, and fill then clears rows 464..479.
  std::memmove(&pixels_[top * pitch()], &pixels_[(top + by) * pitch()], std::size_t(kept) * pitch());
  fill({0, top + kept, width() - 1, bottom}, 0);
  ++version_;
}

void Frame::assign(std::span<const std::uint8_t> pixels) {
  // A shorter span leaves the remaining pixels as they were.
  const std::size_t count = std::min(pixels.size(), pixels_.size());
  std::transform(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count), pixels_.begin(),
                 [](std::uint8_t colour) { return static_cast<std::uint8_t>(colour & 15); });
  ++version_;
}

}  // namespace vanto
