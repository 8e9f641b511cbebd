// Where the 640x480 picture goes in a window of any size, and how it gets
// there sharply: kept at 4:3 and centred on black, blown up by whole
// multiples with nearest-neighbour, and only the last, fractional step
// smoothed. The 640x400 text mode fills the same 4:3 picture, as a VGA
// monitor stretched it.
#pragma once

namespace vanto {

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The largest 4:3 rectangle centred in an output of the given size.
PictureRect letterbox(int outputWidth, int outputHeight);

// How a frame of sourceWidth x sourceHeight reaches a picture of the given
// size: first by nearest-neighbour to whole multiples (at least 1x), then, if
// that does not already fill the picture, smoothly the rest of the way.
struct SharpStretch {
  int wholeWidth = 0;  // the nearest-neighbour stage
  int wholeHeight = 0;
  bool smoothStage = false;
  friend bool operator==(const SharpStretch&, const SharpStretch&) = default;
};
SharpStretch sharpStretch(int sourceWidth, int sourceHeight, int pictureWidth, int pictureHeight);

// Where a point of the window falls in the frame: window coordinates (which
// on a high-density display are fewer than the output's pixels) to output
// pixels, then through the letterboxed picture to the frame's pixels. False
// on the black bars.
struct WindowGeometry {
  int windowWidth = 0, windowHeight = 0;
  int outputWidth = 0, outputHeight = 0;
  int frameWidth = 0, frameHeight = 0;
};
bool framePixelAt(const WindowGeometry& geometry, int windowX, int windowY, int& frameX, int& frameY);

// The largest whole multiple of 640x480 that fits the desktop, at least 1.
int windowScaleFor(int desktopWidth, int desktopHeight);

// A window's first size inside the room the desktop leaves it (its usable
// area less the window manager's frame): the scale asked for (0: the largest)
// as a whole multiple of 640x480, reduced to the largest that fits; where not
// even 1x fits, the largest 4:3 size that does (scale 0).
struct WindowSize {
  int width = 0, height = 0;
  int scale = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
WindowSize firstWindowSize(int askedScale, int roomWidth, int roomHeight);

}  // namespace vanto
