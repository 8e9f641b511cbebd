/*
 * Draws the header bar on a Screen of its own and samples the letter from it into a square icon.
 * Each icon pixel is tested at 8 by 8 points, first against a rounded tile, then, scaled back to
 * header pixels, against the letter. The letter's share of the points mixes the two colours, and
 * the tile's share gives the alpha.
 */
#include "hosts/icon/logo_icon.h"

#include <algorithm>
#include <cmath>

#include "art/header_bar.h"
#include "platform/screen.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {

namespace {

// Where the header bar draws its first letter, and the colours involved.
constexpr int kLetterLeft = 20;
constexpr int kLetterTop = 5;
constexpr int kLetterSize = 49;  // pixels (20,5) to (68,53)
constexpr int kLogoColour = 4;
constexpr int kTileColour = 15;

// Samples per pixel side when smoothing the letter and the tile's corners.
constexpr int kSamples = 8;

// Clamping finds the nearest point of the square inset by radius. With size 48 and radius 8, (1,1)
// clamps to (8,8), and 49 + 49 exceeds 64: outside. (1,24) clamps to (8,24), and 49 is inside.
bool insideRoundedTile(double x, double y, double size, double radius) {
  const double cx = std::clamp(x, radius, size - radius);
  const double cy = std::clamp(y, radius, size - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

}  // namespace

RgbaImage drawLogoIcon(int size) {
  ErrorChannel errors;
  Screen screen(errors);
  screen.setDisplayMode(DisplayMode::graphics);
  drawHeaderBar(screen, builtInPuzzle());

  RgbaImage icon{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
  const double margin = size / 12.0;
  // For size 48 the margin is 4, so 49 letter pixels spread over 40 icon pixels: 1.225 each.
  const double letterScale = kLetterSize / (size - 2 * margin);  // letter pixels per icon pixel
  const double radius = size / 6.0;
  const Rgb ink = kPalette[kLogoColour];
  const Rgb tile = kPalette[kTileColour];

  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int tileHits = 0;
      int inkHits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double px = x + (sx + 0.5) / kSamples;
          const double py = y + (sy + 0.5) / kSamples;
          if (!insideRoundedTile(px, py, size, radius)) continue;
          ++tileHits;
          // floor keeps points in the margin negative; a bare cast would turn -0.5 into 0 and
          // smear the letter's first row and column outwards.
          const int lx = static_cast<int>(std::floor((px - margin) * letterScale));
          const int ly = static_cast<int>(std::floor((py - margin) * letterScale));
          if (lx >= 0 && ly >= 0 && lx < kLetterSize && ly < kLetterSize &&
              screen.surface.pixel(kLetterLeft + lx, kLetterTop + ly) == kLogoColour) {
            ++inkHits;
          }
        }
      }
      std::uint8_t* out = &icon.rgba[static_cast<std::size_t>((y * size + x) * 4)];
      if (tileHits == 0) continue;  // transparent
      // Divided by the tile's hits, not all 64, so a corner pixel keeps its full colour and only
      // its alpha fades.
      const double share = static_cast<double>(inkHits) / tileHits;
      auto mix = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a * share + b * (1 - share)));
      };
      out[0] = mix(ink.r, tile.r);
      out[1] = mix(ink.g, tile.g);
      out[2] = mix(ink.b, tile.b);
      out[3] = static_cast<std::uint8_t>(std::lround(255.0 * tileHits / (kSamples * kSamples)));
    }
  }
  return icon;
}

}  // namespace vanto
