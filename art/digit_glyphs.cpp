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

// Drawn from the lower-left corner: a bottom bar, sides of two or four rows,
// a middle bar two rows up, a top bar four rows up.
constexpr DigitGlyphs kSmallDigitGlyphs = {
    "u4r2d4l2br4",             // 0
    "br1u4bd4br3",             // 1
    "r2bl2u2r2u2l2bd4br4",     // 2
    "r2u4l2bd2r2bd2br2",       // 3
    "bu4d2r2nu2d2br2",         // 4
    "r2u2l2u2r2bd4br2",        // 5
    "bu4r2bl2d4r2u2l2bd2br4",  // 6
    "bu4r2d4br2",              // 7
    "u4r2d4l2bu2r2bd2br2",     // 8
    "r2u4l2d2r2bd2br2",        // 9
};

}  // namespace

const DigitGlyphs& digitGlyphs() { return kDigitGlyphs; }
const DigitGlyphs& smallDigitGlyphs() { return kSmallDigitGlyphs; }

}  // namespace vanto
