// The 16 colours of the screen: their numbers as the program names them, and
// the RGB each is shown in. Pixels hold the numbers; RGB exists only where a
// host shows or saves a frame.
#pragma once

#include <array>
#include <cstdint>

namespace vanto {

enum class Colour : std::uint8_t {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  lightGrey = 7,
  darkGrey = 8,
  lightBlue = 9,
  lightGreen = 10,
  lightCyan = 11,
  lightRed = 12,
  lightMagenta = 13,
  yellow = 14,
  white = 15,
};
inline constexpr int kColourCount = 16;

// A colour's number, as pixels and colour arguments hold it.
constexpr int number(Colour colour) { return static_cast<int>(colour); }

struct Rgb {
  std::uint8_t r, g, b;
};
// The 16 colours, 8-bit components (6-bit VGA value * 255 / 63, rounded).
extern const std::array<Rgb, kColourCount> kPalette;

}  // namespace vanto
