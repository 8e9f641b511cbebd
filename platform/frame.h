// The pixels of the 640x480 display: one colour number (0..15) a byte, row by
// row. Hosts present and save frames from here, the text layer writes its
// character cells here, and every writer is clipped to the frame. The change
// counter tells a host whether a frame must be shown again.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace vanto {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct Pixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A rectangle of pixels, both corners included.
struct Rect {
  int xmin = 0, ymin = 0, xmax = kScreenWidth - 1, ymax = kScreenHeight - 1;
  bool contains(Pixel p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
  friend bool operator==(const Rect&, const Rect&) = default;
};
inline constexpr Rect kWholeScreen{};

// For each byte of bits, its eight pixels as 0xFF bytes in memory order
// (bit 7 first), so a row of a one-bit block is one AND and one store.
constexpr std::array<std::uint64_t, 256> bitsAsBytes() {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, 8> pixels{};
    for (int x = 0; x < 8; ++x) pixels[x] = (bits & (0x80 >> x)) ? 0xFF : 0x00;
    masks[bits] = __builtin_bit_cast(std::uint64_t, pixels);  // libc++ 13 has no std::bit_cast
  }
  return masks;
}
inline constexpr std::array<std::uint64_t, 256> kBitsAsBytes = bitsAsBytes();

class Frame {
 public:
  static constexpr int width() { return kScreenWidth; }
  static constexpr int height() { return kScreenHeight; }
  static constexpr int pitch() { return kScreenWidth; }  // bytes from one row to the next

  // The colour at (x, y); 0 outside the frame.
  std::uint8_t at(int x, int y) const { return Rect{}.contains({x, y}) ? pixels_[y * pitch() + x] : 0; }
  std::span<const std::uint8_t, kScreenWidth * kScreenHeight> pixels() const { return pixels_; }
  // Bumped by every write; a host compares it to the one it last presented.
  std::uint64_t version() const { return version_; }

  // Writers. Colours are taken modulo 16; whatever lies outside the frame is
  // left out.
  void set(int x, int y, std::uint8_t colour);
  // A block `width` pixels wide with its top-left corner at (x, y): the
  // colours row after row, as many rows as they fill.
  void setBlock(int x, int y, int width, std::span<const std::uint8_t> colours);
  // An 8-pixel-wide block drawn from one byte a row, such as a character
  // cell: a set bit (bit 7 is the left pixel) is `colour`, a clear one 0.
  void setBits8(int x, int y, std::span<const std::uint8_t> rows, std::uint8_t colour) {
    if (x < 0 || x + 8 > width() || y < 0 || y + static_cast<long long>(rows.size()) > height())
      return setBits8Clipped(x, y, rows, colour);
    const std::uint64_t colours = 0x0101010101010101ull * (colour & 15);
    std::uint8_t* out = &pixels_[static_cast<std::size_t>(y * pitch() + x)];
    for (const std::uint8_t bits : rows) {
      const std::uint64_t row = kBitsAsBytes[bits] & colours;
      std::memcpy(out, &row, sizeof row);
      out += pitch();
    }
    ++version_;
  }
  void fill(Rect area, std::uint8_t colour);
  // Moves rows top + by .. bottom up by `by` rows; the rows uncovered at the
  // bottom become colour 0.
  void scrollUp(int top, int bottom, int by);
  // The frame from a copy of another one's pixels, row after row (as far as
  // there are pixels, and no further than the frame).
  void assign(std::span<const std::uint8_t> pixels);

 private:
  void setBits8Clipped(int x, int y, std::span<const std::uint8_t> rows, std::uint8_t colour);

  // The surface's primitives clip to the viewport themselves and write whole
  // runs at a time; they take the pixels through here.
  friend class Surface;
  std::uint8_t* raster() {
    ++version_;
    return pixels_.data();
  }

  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  std::uint64_t version_ = 0;
};

}  // namespace vanto
