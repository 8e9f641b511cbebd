// The grid's lettering. Every glyph starts with a blank move and keeps off
// its origin pixel, so the erase can seed its flood fill there on grey; all
// of them fit 0..11 units right and 0..12 units up, clear of the square's
// label and lines.
#include "art/letter_glyphs.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "art/small_letters.h"
#include "platform/drawstring.h"
#include "puzzle/grid_geometry.h"

namespace vanto {

namespace {

constexpr int kLetters = 26;
constexpr int kSlotOfP = 16;
constexpr int kSlotOfR = 18;

// Slot i - 1 holds the strokes of the letter with code 64 + i. "R" is the
// bowl of "P" with a leg added, so its row holds only the leg.
constexpr std::array<std::string_view, kLetters> kStrokes = {
    "br2u5nr8u3e4f4d8",                  // A
    "br2r4e2u2h2nl4e2u2h2l4d12",         // B
    "br3r4e2u1bu7u1h1l5g2d8f2",          // C
    "br2r6e3u6h3l5nl1d12",               // D
    "br2nr6u6nr4u6r6",                   // E
    "br2u6nr4u6r6",                      // F
    "br4bu4u1r4d3g2l4h2u8e2r5f1d1",      // G
    "br2u6nr6u6br6d12",                  // H
    "br5r1nr1u12nl1r1",                  // I
    "br2bu3r1nr1d2f1r2e1u11nl2r1",       // J
    "br1r1u6r1ne6r2f4d2bl1bh6u6l1",      // K
    "br8nu2l6nu1br1u12l1d1",             // L
    "br2u12bd1f4e4nu1d11",               // M
    "br2u12bd2f8nu10d2",                 // N
    "br3r4e2u8h2l4g2d8f2",               // O
    "br4u12r5f1d4g1l5",                  // P
    "br3nh1r4e2u8h2l4g2d8f1e2r3f3",      // Q
    "f6",                                // R: the strokes of P, then this leg
    "br2bu3d1f2r4e2u2h2l4h2u2e2r4f2d1",  // S
    "br2bu11u1r8d1bl4nu1d11nl1r1",       // T
    "br2bu2nu10f2r4e2u10",               // U
    "br2bu4nu8f4e4u8",                   // V
    "br2bu1nu11f1e3f3e1u11",             // W
    "br2u2e8u2bl8d2f8d2",                // X
    "br2bu12d4f3d5nl1r1br2bu12d4g3",     // Y
    "br2bu11u1r8d2g8d2r8u1",             // Z
};
static_assert(kStrokes.size() + 1 == std::tuple_size_v<LetterGlyphs>);

// The colour reaches the glyph through this variable, as a reference.
constexpr std::string_view kColourVariable = "letterColour";
constexpr std::string_view kColourCommand = "c=letterColour;";
constexpr int kDefaultScale = 4;

}  // namespace

void fillLetterGlyphs(LetterGlyphs& glyphs) {
  glyphs = LetterGlyphs{};
  for (int slot = 1; slot <= kLetters; ++slot) {
    const std::string_view strokes = kStrokes[slot - 1];
    glyphs[slot] = slot == kSlotOfR ? glyphs[kSlotOfP] + std::string(strokes) : std::string(strokes);
  }
}

// An empty entry draws nothing, and the pen stays at the origin the caller
// placed.
void drawLetterGlyph(Surface& surface, const LetterGlyphs& glyphs, CellEntry entry, Colour colour, int scale) {
  if (entry.empty()) return;
  drawLetterGlyph(surface, glyphs, entry.letter(), colour, scale);
}

void drawLetterGlyph(Surface& surface, const LetterGlyphs& glyphs, char letter, Colour colour, int scale) {
  const int slot = CellEntry::of(letter).alphabetPosition();
  DrawVariables variables;
  variables.set(kColourVariable, number(colour));
  std::string commands(kColourCommand);
  if (slot == 0) {
    if (scale == kDefaultScale) drawString(surface, commands + fontSignStrokes(letter), variables);
    return;
  }
  if (scale != kDefaultScale) commands += "s" + std::to_string(scale);
  commands += glyphs[slot];
  if (scale != kDefaultScale) commands += "s" + std::to_string(kDefaultScale);
  drawString(surface, commands, variables);
}

}  // namespace vanto

namespace vanto {

namespace {

constexpr int kPlusWidth = 3;  // the plus after the letters that fit

}  // namespace

void drawFittedLetters(Surface& surface, std::string_view letters, const FittedLetters& fit) {
  const int count = static_cast<int>(letters.size());
  const int room = fit.right - fit.left;
  const int advance = faceAdvance(fit.face);
  const int height = faceHeight(fit.face);
  // In one row, or in two.
  const int upperBaseline = gridUnitOnPixelRow(gridPixelRow(fit.y) - height - 1);
  const bool twoRowsFit = gridPixelRow(upperBaseline) - height + 1 > gridPixelRow(fit.top);
  const int perRow = advance * count <= room + 1 ? count : twoRowsFit ? (count + 1) / 2 : 0;
  if (perRow > 0 && advance * perRow <= room + 1) {
    for (int first = 0; first < count; first += perRow) {
      const int inRow = std::min(perRow, count - first);
      const int spare = room + 1 - advance * inRow;
      int x = fit.left + (fit.rightAligned ? spare : spare / 2);
      const int y = first == 0 && perRow < count ? upperBaseline : fit.y;
      for (int k = first; k < first + inRow; ++k) {
        surface.plot(PointSpec::at(x, y), fit.background);
        drawSmallLetter(surface, letters[static_cast<std::size_t>(k)], fit.colour, fit.face);
        x += advance;
      }
    }
    return;
  }
  // Too many for the square: as many as fit, and a plus for the rest.
  const int shown = std::max(1, (room + 1 - kPlusWidth) / advance);
  int x = fit.left + (fit.rightAligned ? room + 1 - kPlusWidth - advance * shown : 0);
  for (int k = 0; k < shown && k < count; ++k, x += advance) {
    surface.plot(PointSpec::at(x, fit.y), fit.background);
    drawSmallLetter(surface, letters[static_cast<std::size_t>(k)], fit.colour, fit.face);
  }
  surface.plot(PointSpec::at(x, fit.y), fit.background);
  drawString(surface, "c" + std::to_string(number(fit.colour)) + "bu3 nr2 br1 nu1 nd1 bd3 bl1");
}

}  // namespace vanto
