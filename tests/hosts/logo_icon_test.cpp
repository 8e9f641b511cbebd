// The icon is the logo's first letter, red on a white rounded tile.
#include "hosts/icon/logo_icon.h"

#include <gtest/gtest.h>

#include "platform/surface.h"

namespace vanto {
namespace {

TEST(LogoIcon, RedLetterOnAWhiteTileWithRoundCorners) {
  const RgbaImage icon = drawLogoIcon(48);
  ASSERT_EQ(icon.width, 48);
  ASSERT_EQ(icon.height, 48);
  ASSERT_EQ(icon.rgba.size(), 48u * 48u * 4u);
  auto at = [&icon](int x, int y) { return &icon.rgba[static_cast<std::size_t>((y * 48 + x) * 4)]; };
  EXPECT_EQ(at(0, 0)[3], 0);  // the corners are cut away
  EXPECT_EQ(at(47, 47)[3], 0);
  EXPECT_EQ(at(24, 1)[3], 255);  // the edges are not
  const Rgb white = kPalette[15];
  EXPECT_EQ(at(24, 1)[0], white.r);
  int red = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const Rgb logo = kPalette[4];
      if (at(x, y)[0] == logo.r && at(x, y)[1] == logo.g && at(x, y)[2] == logo.b) ++red;
    }
  }
  EXPECT_GT(red, 48 * 48 / 10);  // the letter is there and solid
}

}  // namespace
}  // namespace vanto
