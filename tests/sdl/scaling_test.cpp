// Where the picture lands in windows of every shape, and which sizes take the
// smooth stage.
#include "hosts/sdl/scaling.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

TEST(Letterbox, KeepsFourToThreeCentredOnBlack) {
  struct Case {
    int width, height;
    PictureRect picture;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},  // exact
      {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
      {800, 1000, {0, 200, 800, 600}},     // tall: bars above and below
      {1001, 750, {0, 0, 1000, 750}},      // one spare column goes to the right
      {3, 2, {0, 0, 2, 2}},
      {0, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(letterbox(c.width, c.height), c.picture) << c.width << "x" << c.height;
  }
}

TEST(SharpStretch, WholeMultiplesFirstThenSmooth) {
  struct Case {
    int sourceWidth, sourceHeight, pictureWidth, pictureHeight;
    SharpStretch stretch;
  };
  const Case cases[] = {
      {640, 480, 640, 480, {640, 480, false}},
      {640, 480, 1920, 1440, {1920, 1440, false}},  // 3x: nearest only
      {640, 480, 1440, 1080, {1280, 960, true}},    // 2x, then smooth to 2.25x
      {640, 480, 600, 450, {640, 480, true}},       // below 1x: smooth down from 1x
      // The text mode in a 4:3 picture: as tall as 480 lines would be.
      {640, 400, 640, 480, {640, 400, true}},
      {640, 400, 1280, 960, {1280, 800, true}},
      {640, 400, 3200, 2400, {3200, 2400, false}},  // 5x across, 6x down: whole both ways
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sharpStretch(c.sourceWidth, c.sourceHeight, c.pictureWidth, c.pictureHeight), c.stretch)
        << c.sourceWidth << "x" << c.sourceHeight << " to " << c.pictureWidth << "x" << c.pictureHeight;
  }
}

TEST(WindowScale, LargestWholeMultipleThatFits) {
  EXPECT_EQ(windowScaleFor(1920, 1080), 2);
  EXPECT_EQ(windowScaleFor(1920, 1440), 3);
  EXPECT_EQ(windowScaleFor(1919, 1440), 2);  // the width decides
  EXPECT_EQ(windowScaleFor(3840, 2160), 4);
  EXPECT_EQ(windowScaleFor(640, 480), 1);
  EXPECT_EQ(windowScaleFor(320, 200), 1);  // never below 1x
}

TEST(FramePixelAt, GoesThroughTheScaleAndTheBars) {
  struct Case {
    WindowGeometry geometry;
    int windowX, windowY;
    bool inside;
    int frameX, frameY;
  };
  const WindowGeometry fiveTimes{3200, 2400, 3200, 2400, 640, 480};
  const WindowGeometry wide{1920, 1080, 1920, 1080, 640, 480};  // bars of 240 left and right
  const WindowGeometry dense{640, 480, 1280, 960, 640, 480};    // two output pixels per window point
  const WindowGeometry textMode{1280, 960, 1280, 960, 640, 400};
  const Case cases[] = {
      {fiveTimes, 0, 0, true, 0, 0},
      {fiveTimes, 4, 4, true, 0, 0},  // all of a frame pixel's block
      {fiveTimes, 5, 9, true, 1, 1},
      {fiveTimes, 3199, 2399, true, 639, 479},
      {wide, 239, 500, false, 0, 0},  // on a bar
      {wide, 240, 0, true, 0, 0},
      {wide, 1679, 1079, true, 639, 479},
      {wide, 1680, 10, false, 0, 0},
      {dense, 100, 200, true, 100, 200},
      {textMode, 1279, 959, true, 639, 399},  // the text mode's rows, stretched to 4:3
      {{0, 0, 0, 0, 640, 480}, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.windowX << "," << c.windowY << " in " << c.geometry.windowWidth << "x"
                                      << c.geometry.windowHeight);
    int x = -1, y = -1;
    ASSERT_EQ(framePixelAt(c.geometry, c.windowX, c.windowY, x, y), c.inside);
    if (c.inside) {
      EXPECT_EQ(x, c.frameX);
      EXPECT_EQ(y, c.frameY);
    }
  }
}

// The room is the desktop's usable area less the window manager's frame, as
// the window's first size counts it.
TEST(WindowScale, TheFirstSizeFitsTheRoomLeftByTheFrame) {
  struct Case {
    int asked, roomWidth, roomHeight;
    WindowSize size;
  };
  const Case cases[] = {
      {0, 640, 480, {640, 480, 1}},     // a 640x480 desktop, no frame
      {0, 638, 454, {605, 454, 0}},     // the same with a title bar and borders: below 1x, still 4:3
      {0, 1278, 934, {640, 480, 1}},    // a 1280x960 desktop with a frame: 2x would not fit
      {0, 1280, 960, {1280, 960, 2}},   // without one it does
      {0, 1916, 1046, {1280, 960, 2}},  // 1920x1080 less a panel and the frame
      {3, 1916, 1046, {1280, 960, 2}},  // a scale too big is reduced
      {1, 1916, 1046, {640, 480, 1}},   // one that fits is kept
      {2, 638, 454, {605, 454, 0}},     // even 1x is too big
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firstWindowSize(c.asked, c.roomWidth, c.roomHeight), c.size)
        << c.asked << " in " << c.roomWidth << "x" << c.roomHeight;
  }
}

}  // namespace
}  // namespace vanto
