// The screen state of the surface: modes, palette, viewport, logical window,
// point resolution, plotting, filled boxes, clearing, what each operation
// leaves behind, and the failure rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/drawstring.h"
#include "platform/surface.h"

namespace vanto {
namespace {

class SurfaceTest : public ::testing::Test {
 protected:
  ErrorChannel errors;
  std::unique_ptr<Surface> surface = std::make_unique<Surface>(errors);

  int count(std::uint8_t colour) const {
    int n = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
      n += surface->pixel(i % kScreenWidth, i / kScreenWidth) == colour;
    return n;
  }
};

// The values fit a six-bit level with its top two bits repeated below it: 4 * v + v / 16 turns 42
// into 170, 21 into 85 and 63 into 255, so full brightness reaches the top of the byte.
TEST(PaletteTest, WidensTheSixBitRegisters) {
  EXPECT_EQ(kPalette[0].r + kPalette[0].g + kPalette[0].b, 0);
  const Rgb grey = kPalette[7], brown = kPalette[6], lightBlue = kPalette[9], white = kPalette[15];
  EXPECT_EQ((std::array{grey.r, grey.g, grey.b}), (std::array<std::uint8_t, 3>{170, 170, 170}));
  EXPECT_EQ((std::array{brown.r, brown.g, brown.b}), (std::array<std::uint8_t, 3>{170, 85, 0}));
  EXPECT_EQ((std::array{lightBlue.r, lightBlue.g, lightBlue.b}), (std::array<std::uint8_t, 3>{85, 85, 255}));
  EXPECT_EQ((std::array{white.r, white.g, white.b}), (std::array<std::uint8_t, 3>{255, 255, 255}));
}

TEST(RoundingTest, ExactHalvesGoToTheEvenNeighbour) {
  // Beyond the halves, the table fixes what happens to values no pixel can have: NaN becomes 0,
  // and 1e300 and minus infinity are held at plus and minus kCoordinateLimit, since converting
  // them straight to int is undefined in C++.
  const struct {
    double value;
    int rounded;
  } cases[] = {{0.5, 0},
               {1.5, 2},
               {2.5, 2},
               {-0.5, 0},
               {-1.5, -2},
               {-2.5, -2},
               {2.4, 2},
               {2.6, 3},
               {-2.6, -3},
               {122.5, 122},
               {107.5, 108},
               {7.0, 7},
               {NAN, 0},
               {1e300, kCoordinateLimit},
               {-INFINITY, -kCoordinateLimit}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

// A one-bit block: set bits in the colour (taken modulo 16), clear bits 0,
// bit 7 on the left, and only what lies on the frame, at every edge.
TEST(FrameTest, BitBlocksPaintTheirBitsAndAreCutAtTheEdges) {
  const std::uint8_t rows[] = {0x81, 0x7e, 0xff};
  struct Case {
    int x, y;
  };
  // One block lies well inside, the others cross an edge. At x = 636 four columns remain, 636 to
  // 639; at y = 478 two of the three rows remain; at (-7,478) just the block's last column in two
  // rows, two pixels in all.
  for (const Case c : {Case{10, 20}, Case{-3, 5}, Case{636, 5}, Case{100, -1}, Case{100, 478}, Case{-7, 478}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    auto frame = std::make_unique<Frame>();
    // A background of 9 tells the three results apart: 9 untouched, 14 for a set bit, 0 for a
    // clear bit that was painted.
    frame->fill(kWholeScreen, 9);
    const std::uint64_t before = frame->version();
    frame->setBits8(c.x, c.y, rows, 16 + 14);
    EXPECT_GT(frame->version(), before);
    int changed = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const int row = y - c.y, column = x - c.x;
        const bool inBlock = row >= 0 && row < 3 && column >= 0 && column < 8;
        // inBlock is tested first, so rows[row] is not read with an index outside 0..2. 0x80 >>
        // column picks bit 7 for column 0 and bit 0 for column 7.
        const std::uint8_t expected = !inBlock ? 9 : (rows[row] & (0x80 >> column)) ? 14 : 0;
        if (frame->at(x, y) != expected) ADD_FAILURE() << "pixel " << x << "," << y;
        changed += inBlock;
      }
    // Guards the case list: a block that missed the frame entirely would pass the pixel loop
    // without testing anything.
    EXPECT_GT(changed, 0);
  }
}

// Upsets the viewport, window, colours and pen first, so that the checks show a reset and not the
// initial state. The surface is already in graphics mode, so setting the same mode again must
// restart it too.
TEST_F(SurfaceTest, GraphicsModeStartsClean) {
  surface->setViewport(10, 10, 20, 20, 4);
  surface->setWindow(0, 0, 1, 1);
  surface->setForegroundColour(3);
  drawString(*surface, "s8");
  surface->setDisplayMode(DisplayMode::graphics);
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
  EXPECT_EQ(surface->lastPoint(), (Pixel{320, 240}));
  EXPECT_EQ(surface->drawColour(), 15);
  EXPECT_EQ(surface->foregroundColour(), 15);
  EXPECT_FALSE(surface->windowInForce());
  EXPECT_EQ(surface->viewport().xmax, 639);
  EXPECT_EQ(surface->viewport().ymax, 479);
  EXPECT_EQ(surface->pen().scale, 0);
  EXPECT_EQ(surface->displayMode(), DisplayMode::graphics);
}

TEST_F(SurfaceTest, GridViewportTurnsGreyAndCentresTheLastPoint) {
  surface->setViewport(0, 59, 639, 479, 7);
  EXPECT_EQ(count(7), 640 * 421);
  EXPECT_EQ(surface->pixel(0, 58), 0);
  EXPECT_EQ(surface->pixel(639, 59), 7);
  EXPECT_EQ(surface->drawColour(), 7);
  EXPECT_EQ(surface->lastPoint(), (Pixel{320, 269}));
}

TEST_F(SurfaceTest, ViewportCornersMayComeInAnyOrder) {
  surface->setViewport(20, 30, 10, 5);
  EXPECT_EQ(surface->viewport().xmin, 10);
  EXPECT_EQ(surface->viewport().ymin, 5);
  EXPECT_EQ(surface->viewport().xmax, 20);
  EXPECT_EQ(surface->viewport().ymax, 30);
  // The middle of 5 and 30 is 17.5 and becomes 18. Centres take a half upwards, as 24.5 becoming
  // 25 in the state table below shows, unlike points, which round half to even.
  EXPECT_EQ(surface->lastPoint(), (Pixel{15, 18}));
  surface->plot(PointSpec::at(0, 0), 4);
  EXPECT_EQ(surface->pixel(10, 5), 4);  // absolute points are relative to the origin
}

TEST_F(SurfaceTest, PointsWithoutWindowRoundHalfToEven) {
  surface->setViewport(100, 100, 199, 199);
  // 2.5 goes down to 2 and 3.5 up to 4, both even. From (102,104) the step of -1.5 and 0.5 then
  // becomes -2 and 0.
  surface->plot(PointSpec::at(2.5, 3.5), 4);
  EXPECT_EQ(surface->lastPoint(), (Pixel{102, 104}));
  surface->plot(PointSpec::by(-1.5, 0.5), 4);
  EXPECT_EQ(surface->lastPoint(), (Pixel{100, 104}));
}

TEST_F(SurfaceTest, PointOutsideTheViewportOnlyMovesTheLastPoint) {
  surface->setViewport(10, 10, 19, 19);
  surface->plot(PointSpec::at(20, 0), 4);
  EXPECT_EQ(count(4), 0);
  EXPECT_EQ(surface->lastPoint(), (Pixel{30, 10}));
  // The line starts at the last point (30,10), outside the viewport, and is cut to the ten columns
  // 10 to 19: a point that drew nothing still counts as a start.
  surface->drawLine(PointSpec::by(0, 0), PointSpec::at(0, 0), 4);
  EXPECT_EQ(count(4), 10);  // (19,10) back to (10,10)
  EXPECT_EQ(surface->pixel(19, 10), 4);
}

TEST_F(SurfaceTest, PlotWithoutColourUsesTheForegroundColour) {
  surface->setViewport(0, 0, 9, 9, 7);
  // Colour 0 is a real choice and must not be taken for no colour given. The viewport is filled
  // with 7 so that the black pixel shows up, and 7 is also the drawing colour that the plot must
  // not fall back on.
  surface->setForegroundColour(0);
  surface->plot(PointSpec::at(3, 3));
  EXPECT_EQ(surface->pixel(3, 3), 0);
  EXPECT_EQ(surface->drawColour(), 0);
}

struct MappingCase {
  const char* name;
  int viewport[4];
  double window[4];
  PointSpec point;
  Pixel expected;
};

const MappingCase kMappingCases[] = {
    {"grid y 16", {0, 59, 639, 479}, {0, 0, 639, 479}, PointSpec::at(5, 16), {5, 73}},
    {"grid y 40", {0, 59, 639, 479}, {0, 0, 639, 479}, PointSpec::at(0, 40), {0, 94}},
    {"grid y 328", {0, 59, 639, 479}, {0, 0, 639, 479}, PointSpec::at(639, 328), {639, 347}},
    {"grid y 479", {0, 59, 639, 479}, {0, 0, 639, 479}, PointSpec::at(320, 479), {320, 479}},
    {"solution x 24.5", {216, 309, 441, 435}, {0, 0, 45, 31}, PointSpec::at(24.5, 7), {338, 337}},
    {"solution x 21.5", {216, 309, 441, 435}, {0, 0, 45, 31}, PointSpec::at(21.5, 0), {324, 309}},
    {"corners swapped", {216, 309, 441, 435}, {45, 31, 0, 0}, PointSpec::at(45, 31), {441, 435}},
    {"title window", {30, 40, 622, 399}, {0, 0, 71, 36}, PointSpec::at(71, 36), {622, 399}},
};

TEST_F(SurfaceTest, WindowMapsLogicalPointsOntoTheViewport) {
  for (const MappingCase& c : kMappingCases) {
    SCOPED_TRACE(c.name);
    surface->setViewport(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
    surface->setWindow(c.window[0], c.window[1], c.window[2], c.window[3]);
    surface->plot(c.point, 4);
    EXPECT_EQ(surface->lastPoint(), c.expected);
    EXPECT_EQ(surface->pixel(c.expected.x, c.expected.y), 4);
  }
}

TEST_F(SurfaceTest, RelativePointsInAWindowMoveTheLogicalLastPoint) {
  surface->setViewport(216, 309, 441, 435);
  surface->setWindow(0, 0, 45, 31);
  surface->plot(PointSpec::at(24.5, 7));
  // The step starts from the logical point 24.5, not from the pixel it was rounded to. Going back
  // from column 338 would give 24.4, then 21.4 and column 323.
  surface->plot(PointSpec::by(-3, 0));  // logical 21.5: 107.5 rounds to 108
  EXPECT_EQ(surface->lastPoint(), (Pixel{324, 337}));
  // A new viewport re-lays the window; the logical last point follows the centre.
  surface->setViewport(0, 59, 639, 479);
  surface->setWindow(0, 0, 639, 479);
  surface->plot(PointSpec::by(0, 0));
  EXPECT_EQ(surface->lastPoint(), (Pixel{320, 269}));
  // The window stays in force and is fitted to the new viewport, so the logical corner (639,479)
  // now lands on (319,239).
  surface->setViewport(0, 0, 319, 239);
  surface->plot(PointSpec::at(639, 479));
  EXPECT_EQ(surface->lastPoint(), (Pixel{319, 239}));
  surface->resetWindow();
  // Without a window the numbers are pixels from the viewport's corner again. The point lies
  // outside, so the last point moves and nothing is drawn.
  surface->plot(PointSpec::at(639, 479));
  EXPECT_EQ(surface->lastPoint(), (Pixel{639, 479}));
}

TEST_F(SurfaceTest, FilledBoxIsCutAtTheViewport) {
  surface->setViewport(10, 10, 19, 19);
  surface->fillBox(PointSpec::at(5, 7), PointSpec::at(15, -3), 4);
  EXPECT_EQ(count(4), 5 * 8);  // columns 15..19, rows 10..17
  EXPECT_EQ(surface->pixel(15, 17), 4);
  EXPECT_EQ(surface->pixel(14, 17), 0);
  // The last point keeps the second corner as asked for, neither sorted nor cut.
  EXPECT_EQ(surface->lastPoint(), (Pixel{25, 7}));
  surface->fillBox(PointSpec::at(20, 0), PointSpec::at(30, 5), 2);
  EXPECT_EQ(count(2), 0);
  // Nothing was painted, yet the drawing colour was still taken over.
  EXPECT_EQ(surface->drawColour(), 2);
}

TEST_F(SurfaceTest, ClearingBlanksTheViewportOrTheScreen) {
  surface->fillBox(PointSpec::at(0, 0), PointSpec::at(639, 479), 7);
  surface->setViewport(10, 10, 19, 19);
  surface->setForegroundColour(3);
  surface->clearViewport();
  EXPECT_EQ(count(0), 100);
  // Clearing takes the drawing colour back to the foreground colour and the last point to the
  // viewport's centre.
  EXPECT_EQ(surface->drawColour(), 3);
  EXPECT_EQ(surface->lastPoint(), (Pixel{15, 15}));
  surface->clearScreen();
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
}

// What each operation leaves in the last point, the drawing colour and the pen.
enum class PenAfter { defaults, halfFractions, unchanged };
struct StateCase {
  const char* name;
  std::function<void(Surface&)> operation;
  Pixel lastPoint;
  int drawColour;
  PenAfter pen;
};

// Read these against the state the test sets up: last point (150,160), drawing colour 3,
// foreground 9, viewport (100,100)-(199,199). A 3 means the operation left the drawing colour
// alone, a 9 that it went back to the foreground; 15 is what graphics mode sets, and the rest come
// from the call. A plot outside the viewport still takes a colour, whereas a flood fill starting
// outside does not.
const StateCase kStateCases[] = {
    {"setDisplayMode", [](Surface& s) { s.setDisplayMode(DisplayMode::graphics); }, {320, 240}, 15, PenAfter::defaults},
    {"setViewport", [](Surface& s) { s.setViewport(0, 0, 99, 49); }, {50, 25}, 3, PenAfter::defaults},
    {"setViewport fill", [](Surface& s) { s.setViewport(0, 0, 99, 49, 5); }, {50, 25}, 5, PenAfter::defaults},
    {"setViewport frame", [](Surface& s) { s.setViewport(1, 1, 99, 49, 5, 6); }, {50, 25}, 6, PenAfter::defaults},
    {"resetViewport", [](Surface& s) { s.resetViewport(); }, {320, 240}, 3, PenAfter::defaults},
    {"setWindow", [](Surface& s) { s.setWindow(0, 0, 10, 10); }, {150, 160}, 3, PenAfter::unchanged},
    {"resetWindow", [](Surface& s) { s.resetWindow(); }, {150, 160}, 3, PenAfter::unchanged},
    {"clearViewport", [](Surface& s) { s.clearViewport(); }, {150, 150}, 9, PenAfter::defaults},
    {"clearScreen", [](Surface& s) { s.clearScreen(); }, {150, 150}, 9, PenAfter::defaults},
    {"plot", [](Surface& s) { s.plot(PointSpec::at(5, 6), 4); }, {105, 106}, 4, PenAfter::halfFractions},
    {"plot outside", [](Surface& s) { s.plot(PointSpec::at(-5, 6)); }, {95, 106}, 9, PenAfter::halfFractions},
    {"drawLine",
     [](Surface& s) { s.drawLine(PointSpec::at(1, 1), PointSpec::by(5, 0), 4); },
     {106, 101},
     4,
     PenAfter::halfFractions},
    {"drawBox",
     [](Surface& s) { s.drawBox(PointSpec::at(1, 1), PointSpec::at(8, 9)); },
     {108, 109},
     9,
     PenAfter::halfFractions},
    {"fillBox",
     [](Surface& s) { s.fillBox(PointSpec::at(1, 1), PointSpec::at(8, 9), 2); },
     {108, 109},
     2,
     PenAfter::halfFractions},
    {"floodFill", [](Surface& s) { s.floodFill(PointSpec::at(1, 1), 2, 4); }, {101, 101}, 2, PenAfter::halfFractions},
    {"floodFill outside",
     [](Surface& s) { s.floodFill(PointSpec::at(-1, 1), 2, 4); },
     {99, 101},
     3,
     PenAfter::halfFractions},
};

TEST_F(SurfaceTest, EachOperationLeavesItsState) {
  for (const StateCase& c : kStateCases) {
    SCOPED_TRACE(c.name);
    // Setting the mode undoes what the previous case left, window and viewport included, so the
    // order of the table does not matter.
    surface->setDisplayMode(DisplayMode::graphics);
    surface->setViewport(100, 100, 199, 199);
    surface->setForegroundColour(9);
    drawString(*surface, "ta8s8br3");  // scale 8, rotated, fractions 113 and 170
    // Set after the draw string, so that its moves cannot alter the two starting values. These
    // setters leave the pen's fractions alone, as the unchanged cases confirm.
    surface->setDrawColour(3);
    surface->setLastPoint({150, 160});
    c.operation(*surface);
    EXPECT_EQ(surface->lastPoint(), c.lastPoint);
    EXPECT_EQ(surface->drawColour(), c.drawColour);
    const DrawPen& pen = surface->pen();
    switch (c.pen) {
      case PenAfter::defaults:
        EXPECT_EQ(pen.scale, 0);
        EXPECT_FALSE(pen.rotated);
        EXPECT_EQ(pen.fractionX, 128);
        break;
      // Placing a point puts the fractions back to 128 but keeps the scale and rotation that the
      // draw string set.
      case PenAfter::halfFractions:
        EXPECT_EQ(pen.scale, 8);
        EXPECT_TRUE(pen.rotated);
        EXPECT_EQ(pen.fractionX, 128);
        EXPECT_EQ(pen.fractionY, 128);
        break;
      case PenAfter::unchanged:
        EXPECT_EQ(pen.scale, 8);
        EXPECT_EQ(pen.fractionX, 113);
        EXPECT_EQ(pen.fractionY, 170);
        break;
    }
    EXPECT_EQ(errors.raisedCount(), 0);
  }
}

TEST_F(SurfaceTest, ColoursSixteenTo255DrawAsWhite) {
  surface->plot(PointSpec::at(1, 1), 16);
  surface->drawLine(PointSpec::at(2, 2), PointSpec::at(3, 2), 255);
  surface->fillBox(PointSpec::at(5, 5), PointSpec::at(6, 6), 100);
  surface->floodFill(PointSpec::at(100, 100), 0, 200);  // border 15: the box stays
  EXPECT_EQ(errors.raisedCount(), 0);
  EXPECT_EQ(count(15), 1 + 2 + 4);
  EXPECT_EQ(surface->drawColour(), 0);
  surface->setViewport(0, 0, 10, 10, 99);
  EXPECT_EQ(surface->drawColour(), 15);
}

struct FailureCase {
  const char* name;
  std::function<void(Surface&)> operation;
};

// Values outside 0..255 for the colour arguments, the border of a flood fill and the frame of a
// viewport included. The frame case passes {} for the fill, so the frame alone can cause the
// error.
const FailureCase kFailureCases[] = {
    {"plot colour -1", [](Surface& s) { s.plot(PointSpec::at(5, 5), -1); }},
    {"line colour 256", [](Surface& s) { s.drawLine(PointSpec::at(0, 0), PointSpec::at(9, 9), 256); }},
    {"box colour -2", [](Surface& s) { s.drawBox(PointSpec::at(0, 0), PointSpec::at(9, 9), -2); }},
    {"fillBox colour 300", [](Surface& s) { s.fillBox(PointSpec::at(0, 0), PointSpec::at(9, 9), 300); }},
    {"fill paint -1", [](Surface& s) { s.floodFill(PointSpec::at(5, 5), -1, 0); }},
    {"fill border 256", [](Surface& s) { s.floodFill(PointSpec::at(5, 5), 4, 256); }},
    {"viewport fill 256", [](Surface& s) { s.setViewport(0, 0, 9, 9, 256); }},
    {"viewport frame -1", [](Surface& s) { s.setViewport(1, 1, 9, 9, {}, -1); }},
};

TEST_F(SurfaceTest, ColourOutOfRangeFailsAndDrawsNothing) {
  for (const FailureCase& c : kFailureCases) {
    SCOPED_TRACE(c.name);
    surface->setDisplayMode(DisplayMode::graphics);
    // The counter runs on through all cases, so the test looks at the difference; exactly one
    // error per call is allowed.
    const int before = errors.raisedCount();
    c.operation(*surface);
    EXPECT_EQ(errors.raisedCount(), before + 1);
    EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
    // A refused colour leaves the last point and the drawing colour as the mode set them, so the
    // check must come before either is changed.
    EXPECT_EQ(surface->lastPoint(), (Pixel{320, 240}));
    EXPECT_EQ(surface->drawColour(), 15);
  }
}

TEST_F(SurfaceTest, BadViewportCornersFail) {
  // Corners in the same column or the same row, then four pairs with a coordinate off the screen:
  // -1, 640, 480 and -5.
  const int corners[][4] = {{10, 10, 10, 20}, {10, 20, 30, 20}, {-1, 0, 10, 10},
                            {0, 0, 640, 10},  {0, 0, 10, 480},  {0, -5, 10, 10}};
  for (const auto& c : corners) {
    SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << " " << c[2] << "," << c[3]);
    surface->setViewport(100, 100, 199, 199);
    const int before = errors.raisedCount();
    surface->setViewport(c[0], c[1], c[2], c[3], 4);
    EXPECT_EQ(errors.raisedCount(), before + 1);
    EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
    EXPECT_EQ(count(4), 0);
    // What is left is the whole screen, as resetViewport leaves it.
    EXPECT_EQ(surface->viewport().xmin, 0);
    EXPECT_EQ(surface->viewport().ymax, 479);
    EXPECT_EQ(surface->lastPoint(), (Pixel{320, 240}));
  }
}

TEST_F(SurfaceTest, BadWindowCornersFailAndLeaveNoWindow) {
  // No width, no height, an infinite corner and a NaN. The first two would make the mapping divide
  // by zero.
  const double corners[][4] = {{0, 0, 0, 10}, {0, 5, 10, 5}, {0, 0, INFINITY, 10}, {NAN, 0, 1, 1}};
  for (const auto& c : corners) {
    // An earlier window must not survive the failure, so one is put in force first.
    surface->setWindow(0, 0, 10, 10);
    ASSERT_TRUE(surface->windowInForce());
    surface->setWindow(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
    EXPECT_FALSE(surface->windowInForce());
  }
  surface->plot(PointSpec::at(10, 10), 4);
  EXPECT_EQ(surface->pixel(10, 10), 4);
}

TEST_F(SurfaceTest, GraphicsOperationsFailInTheTextMode) {
  const std::function<void(Surface&)> operations[] = {
      [](Surface& s) { s.setViewport(0, 0, 9, 9, 4); },
      [](Surface& s) { s.resetViewport(); },
      [](Surface& s) { s.setWindow(0, 0, 1, 1); },
      [](Surface& s) { s.resetWindow(); },
      [](Surface& s) { s.clearViewport(); },
      [](Surface& s) { s.clearScreen(); },
      [](Surface& s) { s.plot(PointSpec::at(1, 1), 4); },
      [](Surface& s) { s.drawLine(PointSpec::at(1, 1), PointSpec::at(5, 5), 4); },
      [](Surface& s) { s.drawBox(PointSpec::at(1, 1), PointSpec::at(5, 5), 4); },
      [](Surface& s) { s.fillBox(PointSpec::at(1, 1), PointSpec::at(5, 5), 4); },
      [](Surface& s) { s.floodFill(PointSpec::at(1, 1), 4, 2); },
  };
  surface->setDisplayMode(DisplayMode::text);
  // Taken after the mode change, so that the loop counts one error per operation from here on.
  int expected = errors.raisedCount();
  for (const auto& operation : operations) {
    operation(*surface);
    EXPECT_EQ(errors.raisedCount(), ++expected);
    EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  }
  // The screen-pixel forms draw nothing and leave the error to their caller.
  surface->lineBetween({1, 1}, {5, 5}, 4);
  surface->fillFrom({1, 1}, 4, 2);
  EXPECT_EQ(errors.raisedCount(), expected);
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
  EXPECT_EQ(surface->lastPoint(), (Pixel{320, 240}));
}

TEST_F(SurfaceTest, FarOffPointsSaturateInsteadOfOverflowing) {
  surface->setLastPoint({2'000'000'000, -2'000'000'000});
  // The sum would be 4,000,000,000, which does not fit a 32-bit int; each coordinate stops at the
  // limit with its sign kept.
  surface->plot(PointSpec::by(2e9, -2e9), 4);
  EXPECT_EQ(surface->lastPoint(), (Pixel{kCoordinateLimit, -kCoordinateLimit}));
  // Corners this far out must still cover the whole screen once the box is cut to it.
  surface->fillBox(PointSpec::at(-1e18, -1e18), PointSpec::at(1e18, 1e18), 4);
  EXPECT_EQ(count(4), kScreenWidth * kScreenHeight);
}

}  // namespace
}  // namespace vanto
