// The digits' strokes, in the order they were drawn up, 1 to 9 and then 0.
#include "art/digit_glyphs.h"

namespace vanto {

namespace {

struct DigitRow {
  int digit;
  std::string_view strokes;
};

constexpr std::array<DigitRow, 10> kDigitRows = {{
    {1, "bu5e1d6nl1r1br2"},
    {2, "bu1e3u1h1l1g1d1bd3d1r3br2"},
    {3, "bu5e1r1f1d1g1nl1f1d1g1l1h1bd1br5"},
    {4, "bu3nr4e3d6nl1r1br2"},
    {5, "bu6nr3d2r2f1d2g1l1nh1br4"},
    {6, "bu2e1r1f1d1g1l1h1u1u3e1r1bd6br3"},
    {7, "bu6r3d1g3d2br5"},
    {8, "br1r1e1u1h1nl1e1u1h1l1g1d1f1g1d1f1br4"},
    {9, "bu1f1r1e1u4h1l1g1d1f1r1e1bd4br2"},
    {0, "bu1u4e1r1f1d4g1l1h1bd1br5"},
}};

constexpr DigitGlyphs byDigit() {
  DigitGlyphs glyphs{};
  for (const DigitRow& row : kDigitRows) glyphs[row.digit] = row.strokes;
  return glyphs;
}

constexpr DigitGlyphs kDigitGlyphs = byDigit();

}  // namespace

const DigitGlyphs& digitGlyphs() { return kDigitGlyphs; }

}  // namespace vanto
