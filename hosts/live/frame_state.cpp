#include "hosts/live/frame_state.h"

#include <algorithm>
#include <cmath>

namespace vanto {

FrameState FrameWatch::current(const Screen& screen, double nowMs) {
  FrameState frame{screen.surface.displayMode(), screen.surface.frame().version(), 0, true};
  if (frame.mode == DisplayMode::text) {
    frame.text = screen.text.version();
    // The cells are scanned for blinking ones only when the text has changed.
    if (blinkScanVersion_ != frame.text) {
      blinkScanVersion_ = frame.text;
      const auto& cells = screen.text.cells();
      textBlinks_ = std::any_of(cells.begin(), cells.end(), [](const TextCell& cell) { return cell.blink; });
    }
    if (textBlinks_) frame.blinkOn = std::fmod(nowMs, 2 * kTextBlinkPhaseMs) < kTextBlinkPhaseMs;
  }
  return frame;
}

}  // namespace vanto
