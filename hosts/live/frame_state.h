// What a presented frame showed, so that a host presents only when the screen
// has changed: the display mode, the surface's and the text layer's change
// counters and, in the text mode with blinking characters, the blink phase.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace vanto {

inline constexpr double kTextBlinkPhaseMs = 16 * 1000.0 / 70;  // the VGA's text blink: 16 frames at 70 Hz

struct FrameState {
  DisplayMode mode = DisplayMode::graphics;
  std::uint64_t surface = 0;
  std::uint64_t text = 0;
  bool blinkOn = true;
  friend bool operator==(const FrameState&, const FrameState&) = default;
};

class FrameWatch {
 public:
  // The frame the screen would show now.
  FrameState current(const Screen& screen, double nowMs);
  // Whether the text mode shows blinking characters (as of the last current()).
  bool textBlinks() const { return textBlinks_; }

 private:
  std::uint64_t blinkScanVersion_ = ~std::uint64_t{0};
  bool textBlinks_ = false;
};

}  // namespace vanto
