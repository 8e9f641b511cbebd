// The frame's checked writers: each cuts its rectangle or row to the frame
// before it writes, so no caller can reach past the pixels.
#include "platform/frame.h"

#include <algorithm>
#include <cstring>

namespace vanto {

void Frame::set(int x, int y, std::uint8_t colour) {
  if (!Rect{}.contains({x, y})) return;
  pixels_[y * pitch() + x] = static_cast<std::uint8_t>(colour & 15);
  ++version_;
}

void Frame::setRow(int x, int y, std::span<const std::uint8_t> colours) {
  if (y < 0 || y >= height()) return;
  const long long end = std::min<long long>(x + static_cast<long long>(colours.size()), width());
  std::uint8_t* out = &pixels_[y * pitch()];
  long long column = std::max(x, 0);
  // Eight pixels at a time, each masked to a colour number.
  constexpr std::uint64_t kColourBits = 0x0F0F0F0F0F0F0F0Full;
  for (; column + 8 <= end; column += 8) {
    std::uint64_t word;
    std::memcpy(&word, &colours[static_cast<std::size_t>(column - x)], sizeof word);
    word &= kColourBits;
    std::memcpy(out + column, &word, sizeof word);
  }
  for (; column < end; ++column)
    out[column] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(column - x)] & 15);
  ++version_;
}

void Frame::fill(Rect area, std::uint8_t colour) {
  const int xmin = std::max(area.xmin, 0), xmax = std::min(area.xmax, width() - 1);
  const int ymin = std::max(area.ymin, 0), ymax = std::min(area.ymax, height() - 1);
  if (xmin > xmax || ymin > ymax) return;
  for (int y = ymin; y <= ymax; ++y)
    std::memset(&pixels_[y * pitch() + xmin], colour & 15, static_cast<std::size_t>(xmax - xmin + 1));
  ++version_;
}

void Frame::scrollUp(int top, int bottom, int by) {
  top = std::max(top, 0);
  bottom = std::min(bottom, height() - 1);
  if (top > bottom || by <= 0) return;
  const int kept = std::max(bottom - top + 1 - by, 0);
  std::memmove(&pixels_[top * pitch()], &pixels_[(top + by) * pitch()], std::size_t(kept) * pitch());
  fill({0, top + kept, width() - 1, bottom}, 0);
  ++version_;
}

void Frame::assign(std::span<const std::uint8_t> pixels) {
  const std::size_t count = std::min(pixels.size(), pixels_.size());
  std::transform(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count), pixels_.begin(),
                 [](std::uint8_t colour) { return static_cast<std::uint8_t>(colour & 15); });
  ++version_;
}

}  // namespace vanto
