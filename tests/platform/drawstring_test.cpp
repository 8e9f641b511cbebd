// Drawing strings checked pixel for pixel: each case's expected picture is
// drawn on a second surface with the plain line primitive, so a case states
// only where its lines run and where the pen ends.
#include "platform/drawstring.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vanto {
namespace {

// One expected line, both ends included. The default colour 15 is the one penAt leaves as the
// drawing colour, so a case needs a colour only when its string sets one.
struct Segment {
  Pixel from;
  Pixel to;
  int colour = 15;
};

// The string under test draws on surface and the expected lines go to expected. Each surface
// reports to its own error channel, so errors holds nothing raised while drawing the expected
// picture.
class DrawStringTest : public ::testing::Test {
 protected:
  DrawStringTest() : surface(errors), expected(expectedErrors) {
    surface.setDisplayMode(DisplayMode::graphics);
    expected.setDisplayMode(DisplayMode::graphics);
  }

  // Places the pen the way the program does, by plotting a point in black,
  // but keeps white as the drawing colour so that the lines show.
  void penAt(Pixel p) {
    // The plot leaves its own colour 0 as the drawing colour, so white has to be set after it.
    // With a viewport set, p counts from the viewport's corner.
    surface.plot(PointSpec::at(p.x, p.y), 0);
    surface.setDrawColour(15);
    expected.plot(PointSpec::at(p.x, p.y), 0);
  }

  // Compares the whole screen, so a stray pixel anywhere fails just as a missing one does. The
  // segments are added to what expected already holds.
  void expectPicture(const std::vector<Segment>& segments) {
    for (const Segment& s : segments) expected.lineBetween(s.from, s.to, s.colour);
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (surface.pixel(x, y) != expected.pixel(x, y) && ++differing <= 5)
          ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << int(surface.pixel(x, y)) << ", expected "
                        << int(expected.pixel(x, y));
    EXPECT_EQ(differing, 0);
  }

  int countColour(int colour) const {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) n += surface.pixel(x, y) == colour;
    return n;
  }

  // Members are built in the order declared, so each channel has to stand before the surface that
  // is given it.
  ErrorChannel errors;
  Surface surface;
  ErrorChannel expectedErrors;
  Surface expected;
  DrawVariables variables;
};

// Scale counts quarters of a pixel, so at s8 the move r3 is 3 * 8 / 4 = 6 pixels long. Turned by 8
// degrees it goes 6 * 0.9903 = 5.942 right and 6 * 0.1392 = 0.835 up. The pen starts in the middle
// of its pixel, at 100.5 on both axes, and ends at (106.442, 99.665).
TEST_F(DrawStringTest, WorkedExampleWithScaleAndEightDegrees) {
  penAt({100, 100});
  drawString(surface, "ta8s8");
  EXPECT_FLOAT_EQ(surface.pen().cosine, 0.99026805f);
  EXPECT_FLOAT_EQ(surface.pen().sine, 0.13917311f);
  drawString(surface, "r3");
  expectPicture({{{100, 100}, {106, 99}}});
  EXPECT_EQ(surface.lastPoint(), (Pixel{106, 99}));
  // The pen keeps its place within the pixel in 256ths: 0.442 * 256 = 113 and 0.665 * 256 = 170.
  EXPECT_EQ(surface.pen().fractionX, 113);
  EXPECT_EQ(surface.pen().fractionY, 170);
  EXPECT_EQ(errors.raisedCount(), 0);
}

// A command string as it stands in a test's name: quoted, with a control
// character written as its escape, so that each name is one printable line.
void printCommands(std::string_view commands, std::ostream* out) {
  *out << '"';
  for (const char c : commands) {
    if (c == '\t') {
      *out << "\\t";
    } else if (static_cast<unsigned char>(c) < 32 || c == 127) {
      *out << "\\x"
           << "0123456789abcdef"[(c >> 4) & 15] << "0123456789abcdef"[c & 15];
    } else {
      *out << c;
    }
  }
  *out << '"';
}

struct MoveCase {
  const char* commands;
  Pixel start;
  std::vector<Segment> lines;
  Pixel end;
  // GoogleTest finds this through the argument's type. Without it the case would be printed as raw
  // bytes, pointers among them.
  friend void PrintTo(const MoveCase& c, std::ostream* out) { printCommands(c.commands, out); }
};

class DrawStringMoves : public DrawStringTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DrawStringMoves, DrawsItsLinesAndLeavesThePen) {
  const MoveCase& c = GetParam();
  penAt(c.start);
  drawString(surface, c.commands);
  EXPECT_EQ(errors.raisedCount(), 0);
  expectPicture(c.lines);
  EXPECT_EQ(surface.lastPoint(), c.end);
}

// A move letter with no number means 1, so ud goes up one pixel and back. Blanks inside a number
// are skipped: r6 23 is 623 and ends at 10 + 623 = 633. At s6, r3 is 3 * 6 / 4 = 4.5 pixels and
// ends 4 away, and so does l3 on the other side. Positive angles turn anticlockwise: ta90 sends r
// up, and a1 does the same.
INSTANTIATE_TEST_SUITE_P(Commands, DrawStringMoves,
                         ::testing::Values(
                             // The corner pixel (13,10) belongs to both lines.
                             MoveCase{"r3d3", {10, 10}, {{{10, 10}, {13, 10}}, {{13, 10}, {13, 13}}}, {13, 13}},
                             MoveCase{"R3D3", {10, 10}, {{{10, 10}, {13, 10}}, {{13, 10}, {13, 13}}}, {13, 13}},
                             MoveCase{"u2", {50, 50}, {{{50, 50}, {50, 48}}}, {50, 48}},
                             MoveCase{"l2", {50, 50}, {{{50, 50}, {48, 50}}}, {48, 50}},
                             MoveCase{"e3", {50, 50}, {{{50, 50}, {53, 47}}}, {53, 47}},
                             MoveCase{"f3", {50, 50}, {{{50, 50}, {53, 53}}}, {53, 53}},
                             MoveCase{"g3", {50, 50}, {{{50, 50}, {47, 53}}}, {47, 53}},
                             MoveCase{"h3", {50, 50}, {{{50, 50}, {47, 47}}}, {47, 47}},
                             MoveCase{"ud", {50, 50}, {{{50, 50}, {50, 49}}, {{50, 49}, {50, 50}}}, {50, 50}},
                             // A number with no digits is 0: the move draws the pen's own pixel.
                             MoveCase{"u;", {50, 50}, {{{50, 50}, {50, 50}}}, {50, 50}},
                             MoveCase{"r2;r2", {50, 50}, {{{50, 50}, {54, 50}}}, {54, 50}},
                             MoveCase{"r6 23", {10, 10}, {{{10, 10}, {633, 10}}}, {633, 10}},
                             MoveCase{"r\t1 0", {10, 10}, {{{10, 10}, {20, 10}}}, {20, 10}},
                             MoveCase{"r+5", {50, 50}, {{{50, 50}, {55, 50}}}, {55, 50}},
                             MoveCase{"r-5", {50, 50}, {{{50, 50}, {45, 50}}}, {45, 50}},
                             MoveCase{"r--5", {50, 50}, {{{50, 50}, {55, 50}}}, {55, 50}},
                             MoveCase{"nr8", {50, 50}, {{{50, 50}, {58, 50}}}, {50, 50}},
                             MoveCase{"bu12", {50, 50}, {}, {50, 38}}, MoveCase{"bnr5", {50, 50}, {}, {50, 50}},
                             // A prefix is used up by the next move only.
                             MoveCase{"br2r2", {50, 50}, {{{52, 50}, {54, 50}}}, {54, 50}},
                             MoveCase{"b c4 r2", {50, 50}, {}, {52, 50}},
                             MoveCase{"s8r4", {50, 50}, {{{50, 50}, {58, 50}}}, {58, 50}},
                             MoveCase{"s6r3", {50, 50}, {{{50, 50}, {54, 50}}}, {54, 50}},
                             MoveCase{"s6l3", {50, 50}, {{{50, 50}, {46, 50}}}, {46, 50}},
                             MoveCase{"s4r3", {50, 50}, {{{50, 50}, {53, 50}}}, {53, 50}},
                             MoveCase{"ta-90r5", {50, 50}, {{{50, 50}, {50, 55}}}, {50, 55}},
                             MoveCase{"ta-90u5", {50, 50}, {{{50, 50}, {55, 50}}}, {55, 50}},
                             MoveCase{"ta90r5", {50, 50}, {{{50, 50}, {50, 45}}}, {50, 45}},
                             MoveCase{"ta270r5", {50, 50}, {{{50, 50}, {50, 55}}}, {50, 55}},
                             MoveCase{"ta-90ta0r5", {50, 50}, {{{50, 50}, {55, 50}}}, {55, 50}},
                             MoveCase{"t a 1 8 0 r5", {50, 50}, {{{50, 50}, {45, 50}}}, {45, 50}},
                             MoveCase{"a1r5", {50, 50}, {{{50, 50}, {50, 45}}}, {50, 45}},
                             MoveCase{"a2r5", {50, 50}, {{{50, 50}, {45, 50}}}, {45, 50}},
                             MoveCase{"a0r5", {50, 50}, {{{50, 50}, {55, 50}}}, {55, 50}},
                             // Absolute M names a screen pixel; a signed first operand makes it relative.
                             MoveCase{"m100,20", {50, 50}, {{{50, 50}, {100, 20}}}, {100, 20}},
                             MoveCase{"m+5,-3", {50, 50}, {{{50, 50}, {55, 47}}}, {55, 47}},
                             MoveCase{"m-5,3", {50, 50}, {{{50, 50}, {45, 53}}}, {45, 53}},
                             MoveCase{"s8m+2,1", {50, 50}, {{{50, 50}, {54, 52}}}, {54, 52}},
                             MoveCase{"bm+5,-3", {50, 50}, {}, {55, 47}},
                             MoveCase{"nm10,10", {50, 50}, {{{50, 50}, {10, 10}}}, {50, 50}},
                             MoveCase{"c4r3", {50, 50}, {{{50, 50}, {53, 50}, 4}}, {53, 50}},
                             MoveCase{"c200r3", {50, 50}, {{{50, 50}, {53, 50}, 15}}, {53, 50}},
                             MoveCase{"c+2r3", {50, 50}, {{{50, 50}, {53, 50}, 2}}, {53, 50}},
                             // A move beyond the viewport is clipped but the pen goes there.
                             MoveCase{"r700", {600, 10}, {{{600, 10}, {1300, 10}}}, {1300, 10}},
                             // Five digits are accepted when they end the string.
                             MoveCase{"l12345", {50, 50}, {{{50, 50}, {-12295, 50}}}, {-12295, 50}}));

TEST_F(DrawStringTest, RotationFractionsCarryAndAbsoluteMoveResetsThem) {
  penAt({100, 100});
  drawString(surface, "ta8s8r3");
  drawString(surface, "p1,1");  // a fill resolves no point: fractions stay
  EXPECT_EQ(surface.pen().fractionX, 113);
  EXPECT_EQ(surface.pen().fractionY, 170);
  // Absolute M lands in the middle of the pixel it names, 128 of 256, so no remainder of earlier
  // rotated moves goes on from there.
  drawString(surface, "bm200,200");
  EXPECT_EQ(surface.lastPoint(), (Pixel{200, 200}));
  EXPECT_EQ(surface.pen().fractionX, 128);
  EXPECT_EQ(surface.pen().fractionY, 128);
}

// The rotated flag marks that an angle was set, even one of 0. With cosine 1 and sine 0 the move
// adds whole pixels, 3 and 0, so the fraction stays at 128.
TEST_F(DrawStringTest, AngleZeroTurnsRotationOnWithoutChangingMoves) {
  penAt({50, 50});
  drawString(surface, "ta0r3");
  EXPECT_TRUE(surface.pen().rotated);
  EXPECT_EQ(surface.pen().cosine, 1.0f);
  EXPECT_EQ(surface.pen().sine, 0.0f);
  EXPECT_EQ(surface.pen().fractionX, 128);
  expectPicture({{{50, 50}, {53, 50}}});
}

// Counted from the viewport's corner the point would be (250, 220). M names screen pixels instead,
// unlike the plot in penAt.
TEST_F(DrawStringTest, AbsoluteMoveIgnoresTheViewportOrigin) {
  surface.setViewport(100, 100, 200, 200);
  drawString(surface, "bm150,120");
  EXPECT_EQ(surface.lastPoint(), (Pixel{150, 120}));
}

TEST_F(DrawStringTest, PenStateCarriesFromStringToString) {
  penAt({50, 50});
  drawString(surface, "c4");
  drawString(surface, "s8");
  drawString(surface, "r2");
  expectPicture({{{50, 50}, {54, 50}, 4}});
  EXPECT_EQ(surface.drawColour(), 4);
}

TEST_F(DrawStringTest, SettingAViewportResetsScaleAndAngle) {
  // Had these settings lasted, r4 would run 4 * 20 / 4 = 20 pixels down, to (50, 70). The viewport
  // set next covers the whole screen, so it clips nothing.
  drawString(surface, "s20ta-90");
  surface.setViewport(0, 0, 639, 479);
  penAt({50, 50});
  drawString(surface, "r4");
  expectPicture({{{50, 50}, {54, 50}}});
}

// Unlike scale and colour, b and n end with their string. An n carried into the third string would
// put the pen back at (52, 50).
TEST_F(DrawStringTest, TrailingPrefixesDoNotReachTheNextString) {
  penAt({50, 50});
  drawString(surface, "r1b");
  drawString(surface, "r1n");
  drawString(surface, "r1");
  expectPicture({{{50, 50}, {53, 50}}});
  EXPECT_EQ(surface.lastPoint(), (Pixel{53, 50}));
}

TEST_F(DrawStringTest, FillInsideAnOutlinePaintsItAndSetsTheColour) {
  surface.drawBox(PointSpec::at(20, 20), PointSpec::at(30, 30), 4);
  penAt({25, 25});
  drawString(surface, "p4,4");
  EXPECT_EQ(surface.drawColour(), 4);
  EXPECT_EQ(countColour(4), 11 * 11);
  EXPECT_EQ(surface.lastPoint(), (Pixel{25, 25}));
}

TEST_F(DrawStringTest, FillOnTheOutlinePaintsNothingButSetsTheColour) {
  surface.drawBox(PointSpec::at(20, 20), PointSpec::at(30, 30), 4);
  // Puts the pen on the outline itself; plotting in 4 keeps the outline whole, 4 * 10 = 40 pixels.
  surface.plot(PointSpec::at(20, 25), 4);
  drawString(surface, "c7p4,4");
  EXPECT_EQ(surface.drawColour(), 4);
  EXPECT_EQ(countColour(4), 40);
}

// The drawing colour is set even though the seed lies outside; Surface::floodFill with such a seed
// keeps the colour it had.
TEST_F(DrawStringTest, FillOutsideTheViewportPaintsNothing) {
  surface.setViewport(100, 100, 200, 200);
  drawString(surface, "bm10,10p4,4");
  EXPECT_EQ(surface.drawColour(), 4);
  EXPECT_EQ(countColour(4), 0);
}

TEST_F(DrawStringTest, FillColourStaysTheDrawingColour) {
  surface.drawBox(PointSpec::at(20, 20), PointSpec::at(30, 30), 4);
  penAt({25, 25});
  // The fill replaces the colour 2 set before it. The blank br10 goes from 25 to 35, past the
  // outline at 30, so r3 adds the four pixels 35 to 38 and overlaps nothing.
  drawString(surface, "c2p15,4br10r3");
  EXPECT_EQ(surface.drawColour(), 15);
  EXPECT_EQ(countColour(15), 9 * 9 + 4);  // the inside, then the white line
}

// A fill whose queue runs out raises Out of memory once, keeps what it painted
// and ends the string: the move after it neither draws nor moves the pen.
TEST_F(DrawStringTest, FillOutOfQueueStopsTheString) {
  // Paints the viewport in 7, so nothing in it has the border colour 1 and the rows are open from
  // edge to edge. Such a fill needs two spans in the queue at once, one more than the limit set
  // next.
  surface.setViewport(0, 59, 639, 479, 7);
  surface.setFillQueueLimit(1);  // the seed span only
  penAt({320, 141});             // pixel (320, 200)
  drawString(surface, "p4,1 c2 bm300,300 r10");
  EXPECT_EQ(errors.raisedCount(), 1);
  EXPECT_EQ(errors.lastRaised(), kOutOfMemory);
  EXPECT_EQ(countColour(4), 2 * 640);  // the seed row and the row above it
  EXPECT_EQ(countColour(2), 0);
  EXPECT_EQ(surface.drawColour(), 4);
  EXPECT_EQ(surface.lastPoint(), (Pixel{320, 200}));
}

struct FaultCase {
  const char* commands;
  // 5 is kIllegalFunctionCall; 13 belongs to the rows where the variable exists but is of the
  // wrong kind, a string for a number or the reverse.
  int error;
  std::vector<Segment> lines;  // what stays drawn
  Pixel end;
  friend void PrintTo(const FaultCase& c, std::ostream* out) { printCommands(c.commands, out); }
};

class DrawStringFaults : public DrawStringTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DrawStringFaults, StopAfterTheEarlierCommandsTookEffect) {
  const FaultCase& c = GetParam();
  variables.set("colour", 4);
  variables.set("name", std::string("r1"));
  penAt({50, 50});
  drawString(surface, c.commands, variables);
  EXPECT_EQ(errors.raisedCount(), 1);
  EXPECT_EQ(errors.lastRaised(), c.error);
  expectPicture(c.lines);
  EXPECT_EQ(surface.lastPoint(), c.end);
}

// Number ranges are tried one step outside: s0 and s256, c-1 and c256, a4, ta361 and ta-361. A
// move letter can do without a number, but s, c, a and ta refuse to. In c4r2cr2 the line to (52,
// 50) stays, in colour 4, and the bare c ends the string. A reference needs its closing semicolon,
// so c=colour and xname fail though both variables exist.
INSTANTIATE_TEST_SUITE_P(
    Commands, DrawStringFaults,
    ::testing::Values(
        FaultCase{"r3qr3", 5, {{{50, 50}, {53, 50}}}, {53, 50}}, FaultCase{"r3,", 5, {{{50, 50}, {53, 50}}}, {53, 50}},
        FaultCase{";", 5, {}, {50, 50}}, FaultCase{"=", 5, {}, {50, 50}}, FaultCase{"s0", 5, {}, {50, 50}},
        FaultCase{"s256", 5, {}, {50, 50}}, FaultCase{"s-1", 5, {}, {50, 50}}, FaultCase{"s", 5, {}, {50, 50}},
        FaultCase{"sr3", 5, {}, {50, 50}}, FaultCase{"c", 5, {}, {50, 50}}, FaultCase{"c256", 5, {}, {50, 50}},
        FaultCase{"c-1", 5, {}, {50, 50}}, FaultCase{"c4r2cr2", 5, {{{50, 50}, {52, 50}, 4}}, {52, 50}},
        FaultCase{"a4", 5, {}, {50, 50}}, FaultCase{"a", 5, {}, {50, 50}}, FaultCase{"ta361", 5, {}, {50, 50}},
        FaultCase{"ta-361", 5, {}, {50, 50}}, FaultCase{"ta", 5, {}, {50, 50}}, FaultCase{"t8", 5, {}, {50, 50}},
        FaultCase{"t", 5, {}, {50, 50}}, FaultCase{"p", 5, {}, {50, 50}}, FaultCase{"p4", 5, {}, {50, 50}},
        FaultCase{"p4,", 5, {}, {50, 50}}, FaultCase{"p4,256", 5, {}, {50, 50}}, FaultCase{"m5", 5, {}, {50, 50}},
        FaultCase{"m5;6", 5, {}, {50, 50}},
        // A fifth digit with anything after it.
        FaultCase{"r2r12345r", 5, {{{50, 50}, {52, 50}}}, {52, 50}}, FaultCase{"r123456", 5, {}, {50, 50}},
        FaultCase{"r12345 ;", 5, {}, {50, 50}}, FaultCase{"c=colour", 5, {}, {50, 50}},
        FaultCase{"c=;", 5, {}, {50, 50}}, FaultCase{"c=missing;", 5, {}, {50, 50}},
        FaultCase{"c=co,lour;", 5, {}, {50, 50}}, FaultCase{"r=name;", 13, {}, {50, 50}},
        FaultCase{"xcolour;", 13, {}, {50, 50}}, FaultCase{"xmissing;", 5, {}, {50, 50}},
        FaultCase{"x", 5, {}, {50, 50}}, FaultCase{"xname", 5, {}, {50, 50}}));

TEST_F(DrawStringTest, FailedScaleKeepsThePreviousOne) {
  penAt({50, 50});
  drawString(surface, "s8");
  // The string stops at s0, so its r2 must not run; with scale 8 still set it would add 4 pixels
  // and the line would reach 58.
  drawString(surface, "s0r2");
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  EXPECT_EQ(surface.pen().scale, 8);
  drawString(surface, "r2");
  expectPicture({{{50, 50}, {54, 50}}});
}

TEST_F(DrawStringTest, TextModeRefusesAndDrawsNothing) {
  surface.setDisplayMode(DisplayMode::text);
  drawString(surface, "r3");
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  EXPECT_EQ(errors.raisedCount(), 1);
}

TEST_F(DrawStringTest, NumberReferencesTakeTheVariableNow) {
  variables.set("letterColour", 1);
  // Two halves are needed to tell rounding to even from plain rounding up or down.
  variables.set("half", 2.5);
  variables.set("threeAndHalf", 3.5);
  penAt({50, 50});
  drawString(surface, "C=LETTERCOLOUR;r=half;", variables);               // 2.5 rounds to 2
  drawString(surface, "c = letter colour ; d=threeandhalf;", variables);  // 3.5 rounds to 4
  drawString(surface, "l-=half;", variables);                             // a negated reference: right 2
  EXPECT_EQ(errors.raisedCount(), 0);
  expectPicture({{{50, 50}, {52, 50}, 1}, {{52, 50}, {52, 54}, 1}, {{52, 54}, {54, 54}, 1}});
  variables.set("letterColour", 4);
  // The reference is read when the string runs, so the new value counts here while lines already
  // drawn keep colour 1.
  drawString(surface, "c=letterColour;", variables);
  EXPECT_EQ(surface.drawColour(), 4);
}

TEST_F(DrawStringTest, ExecutedStringsRunInPlace) {
  variables.set("step", std::string("r2 d2"));
  variables.set("blank", std::string("b"));
  penAt({50, 50});
  // The b at the end of blank applies to the caller's r3, since an executed string is read as part
  // of the caller's: the pen goes from 54 to 57 and draws nothing. At the end of a whole string
  // the same b would be lost.
  drawString(surface, "xstep;XSTEP;xblank;r3", variables);
  EXPECT_EQ(errors.raisedCount(), 0);
  expectPicture({{{50, 50}, {52, 50}}, {{52, 50}, {52, 52}}, {{52, 52}, {54, 52}}, {{54, 52}, {54, 54}}});
  EXPECT_EQ(surface.lastPoint(), (Pixel{57, 54}));
}

TEST_F(DrawStringTest, ErrorInsideAnExecutedStringStopsTheCaller) {
  variables.set("broken", std::string("r2q"));
  penAt({50, 50});
  drawString(surface, "xbroken;r5", variables);
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  expectPicture({{{50, 50}, {52, 50}}});
}

TEST_F(DrawStringTest, StringExecutingItselfStops) {
  // Each level moves one pixel before it calls the next, so the pen's x shows how deep it went: at
  // least 1 level and fewer than 50. The error is counted once, not again by each caller on the
  // way out.
  variables.set("again", std::string("r1xagain;"));
  penAt({50, 50});
  drawString(surface, "xagain;", variables);
  EXPECT_EQ(errors.raisedCount(), 1);
  EXPECT_EQ(errors.lastRaised(), kIllegalFunctionCall);
  EXPECT_GT(surface.lastPoint().x, 50);
  EXPECT_LT(surface.lastPoint().x, 100);
}

TEST_F(DrawStringTest, HugeLengthsSaturateInsteadOfWrapping) {
  // 2000000000 * 255 / 4 is about 127 thousand million, far past 32 bits. The pen stops at 32767
  // instead of wrapping to some other place.
  variables.set("far", 2000000000);
  penAt({50, 50});
  drawString(surface, "s255br=far;", variables);
  EXPECT_EQ(errors.raisedCount(), 0);
  EXPECT_EQ(surface.lastPoint(), (Pixel{32767, 50}));
}

TEST(DrawVariablesTest, NamesAreCaseBlind) {
  DrawVariables variables;
  variables.set("Colour", 3);
  // This has to be an ASSERT: the next line dereferences the pointer, and find returns null for an
  // unknown name.
  ASSERT_NE(variables.find("COLOUR"), nullptr);
  EXPECT_EQ(std::get<int>(*variables.find("colour")), 3);
  // Replaces the value stored under Colour; another spelling does not make a second entry.
  variables.set("COLOUR", 5);
  EXPECT_EQ(std::get<int>(*variables.find("Colour")), 5);
  EXPECT_EQ(variables.find("other"), nullptr);
}

}  // namespace
}  // namespace vanto
