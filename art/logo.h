// The logo word VANTO: five solid red capitals drawn as closed outlines and
// filled from inside. The title shows it large, the header small; only the
// scales and the start points differ.
#pragma once

#include <array>
#include <string_view>

#include "platform/palette.h"
#include "platform/surface.h"

namespace vanto {

// One logo letter. Its string starts on the letter's start point, the
// lower-left corner of a box 24 units tall, and draws up and to the right:
// the outline in colour 4, the counter's contour where the letter has one,
// then a fill "p4,4" from a point inside the stroke.
struct LogoLetter {
  char letter;
  int widthUnits;         // the box is widthUnits x 24
  bool coversStartPoint;  // the outline passes through the start point
  std::string_view strokes;
};

inline constexpr int kLogoLetterHeightUnits = 24;
inline constexpr int kLogoLetterCount = 5;
extern const std::array<LogoLetter, kLogoLetterCount> kLogoLetters;

// Where the word goes: the first letter at its own scale, the other four at a
// smaller one, each from its start point (in the coordinates in force). The
// start points are plotted in the background colour so that no mark is left
// where a letter's outline does not begin.
struct LogoPlacement {
  double firstX, firstY;
  int firstScale;
  int otherScale;
  std::array<double, 4> otherX;
  double otherY;
  Colour background;
};

void drawLogoLetter(Surface& surface, const LogoLetter& letter);
void drawLogoWord(Surface& surface, const LogoPlacement& placement);

}  // namespace vanto
