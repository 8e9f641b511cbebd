// The program's icon: the large first letter of the logo as the header bar
// draws it, red on a white tile like the header's, smoothed down to icon size.
// The window and the installed desktop icon both use it.
#pragma once

#include <cstdint>
#include <vector>

namespace vanto {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row-major, 4 bytes a pixel, alpha not premultiplied
};

RgbaImage drawLogoIcon(int size);

}  // namespace vanto
