// The small vector digits of the clue-number labels. Each starts on its
// baseline at the pen, rises at most 6 rows, and ends with a blank move that
// leaves the pen on the baseline where the next digit starts.
#pragma once

#include <array>
#include <string_view>

namespace vanto {

using DigitGlyphs = std::array<std::string_view, 10>;  // indexed by the digit

const DigitGlyphs& digitGlyphs();
// The small digits of the clue numbers in small squares: three pixels wide
// and five tall from the pen's baseline, each advancing the pen four pixels.
const DigitGlyphs& smallDigitGlyphs();

}  // namespace vanto
