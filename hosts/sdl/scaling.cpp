#include "hosts/sdl/scaling.h"

#include <algorithm>

#include "platform/surface.h"

namespace vanto {

PictureRect letterbox(int outputWidth, int outputHeight) {
  PictureRect picture;
  if (outputWidth <= 0 || outputHeight <= 0) return picture;
  // Wider than 4:3 gives bars left and right, taller gives bars above and below.
  if (outputWidth * 3 >= outputHeight * 4) {
    picture.height = outputHeight;
    picture.width = outputHeight * 4 / 3;
  } else {
    picture.width = outputWidth;
    picture.height = outputWidth * 3 / 4;
  }
  picture.x = (outputWidth - picture.width) / 2;
  picture.y = (outputHeight - picture.height) / 2;
  return picture;
}

SharpStretch sharpStretch(int sourceWidth, int sourceHeight, int pictureWidth, int pictureHeight) {
  const int across = std::max(1, pictureWidth / sourceWidth);
  const int down = std::max(1, pictureHeight / sourceHeight);
  SharpStretch stretch{sourceWidth * across, sourceHeight * down, false};
  stretch.smoothStage = stretch.wholeWidth != pictureWidth || stretch.wholeHeight != pictureHeight;
  return stretch;
}

int windowScaleFor(int desktopWidth, int desktopHeight) {
  return std::max(1, std::min(desktopWidth / kScreenWidth, desktopHeight / kScreenHeight));
}

WindowSize firstWindowSize(int askedScale, int roomWidth, int roomHeight) {
  const int fitting = std::min(roomWidth / kScreenWidth, roomHeight / kScreenHeight);
  if (fitting >= 1) {
    const int scale = askedScale <= 0 ? fitting : std::min(askedScale, fitting);
    return {kScreenWidth * scale, kScreenHeight * scale, scale};
  }
  const PictureRect picture = letterbox(std::max(roomWidth, 4), std::max(roomHeight, 3));
  return {picture.width, picture.height, 0};
}

}  // namespace vanto
