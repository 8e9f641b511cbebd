/*
 * Does the arithmetic that places the picture in a window, with no SDL calls and no state. Drawing
 * and pointer lookup both have to go through letterbox, or clicks would land beside what is shown.
 */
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
    // For an output of 1920x1080, 5760 >= 4320 holds, so the picture is 1440x1080 and x becomes
    // 240.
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
  // Each axis gets its own multiple: 640x400 into 1440x1080 gives 2 and 2, hence 1280x800 and a
  // smooth stage. The source sizes must not be zero.
  const int across = std::max(1, pictureWidth / sourceWidth);
  const int down = std::max(1, pictureHeight / sourceHeight);
  SharpStretch stretch{sourceWidth * across, sourceHeight * down, false};
  stretch.smoothStage = stretch.wholeWidth != pictureWidth || stretch.wholeHeight != pictureHeight;
  return stretch;
}

bool framePixelAt(const WindowGeometry& g, int windowX, int windowY, int& frameX, int& frameY) {
  if (g.windowWidth <= 0 || g.windowHeight <= 0) return false;
  const PictureRect picture = letterbox(g.outputWidth, g.outputHeight);
  if (picture.width <= 0 || picture.height <= 0) return false;
  // The centre of the window point, in output pixels, then in the picture.
  const double outputX = (windowX + 0.5) * g.outputWidth / g.windowWidth - picture.x;
  const double outputY = (windowY + 0.5) * g.outputHeight / g.windowHeight - picture.y;
  // The far edges are excluded so that the scaled results stay below the frame's width and height.
  if (outputX < 0 || outputY < 0 || outputX >= picture.width || outputY >= picture.height) return false;
  frameX = static_cast<int>(outputX * g.frameWidth / picture.width);
  frameY = static_cast<int>(outputY * g.frameHeight / picture.height);
  return true;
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
  // The floors of 4 and 3 keep the result at least 4x3 even when the borders leave no room or a
  // negative one.
  const PictureRect picture = letterbox(std::max(roomWidth, 4), std::max(roomHeight, 3));
  return {picture.width, picture.height, 0};
}

}  // namespace vanto
