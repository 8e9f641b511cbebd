// The program's one display: the surface and the text layer over it, with the
// two operations that concern both.
#pragma once

#include "platform/surface.h"
#include "platform/textlayer.h"

namespace vanto {

struct Screen {
  explicit Screen(ErrorChannel& errors) : surface(errors), text(surface) {}

  void setDisplayMode(DisplayMode mode) {
    surface.setDisplayMode(mode);
    text.resetForMode(mode);
  }
  // Needs the graphics mode like the surface's operations: in the text mode
  // it fails and the cursor stays where it was.
  void clearScreen() {
    const bool graphics = surface.displayMode() == DisplayMode::graphics;
    surface.clearScreen();
    if (graphics) text.home();
  }

  Surface surface;
  TextLayer text;
};

// Paints the 80x25 text mode as 640x400 colour numbers (each cell's
// background from its attribute; blinking characters shown when blinkOn).
void renderTextMode(const TextLayer& text, std::uint8_t* out640x400, bool blinkOn = true);

}  // namespace vanto
