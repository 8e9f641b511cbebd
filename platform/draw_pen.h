// The pen of drawing strings: the fraction of a pixel its position carries
// beyond the last point, its scale and its rotation. It lives beside the
// drawing state of the surface it draws on and catches up with that state
// when a string starts: a viewport change since its last string puts it back
// to its defaults, a point placed since then only its fractions.
#pragma once

#include <cstdint>

#include "platform/draw_state.h"

namespace vanto {

struct DrawPen {
  std::uint8_t fractionX = 128;  // 1/256 pixel
  std::uint8_t fractionY = 128;
  int scale = 0;  // 0 unscaled, else 1..255 (quarter pixels per unit)
  bool rotated = false;
  float cosine = 1.0f;
  float sine = 0.0f;
  // The drawing state's counters as of the pen's last string.
  std::uint32_t viewportChangesSeen = 0;
  std::uint32_t pointsPlacedSeen = 0;

  // The pen as the next string finds it.
  DrawPen caughtUp(const DrawState& state) const {
    DrawPen pen = state.viewportChanges != viewportChangesSeen ? DrawPen{} : *this;
    if (state.viewportChanges != viewportChangesSeen || state.pointsPlaced != pointsPlacedSeen) {
      pen.fractionX = 128;
      pen.fractionY = 128;
    }
    pen.viewportChangesSeen = state.viewportChanges;
    pen.pointsPlacedSeen = state.pointsPlaced;
    return pen;
  }
  void catchUp(const DrawState& state) { *this = caughtUp(state); }
};

}  // namespace vanto
