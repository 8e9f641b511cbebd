// The program's one display: the surface and the text layer over it, with the
// two operations that concern both.
#pragma once

#include <cstdint>
#include <vector>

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

// How tall the picture of a display mode is: 480 rows in the graphics mode,
// 400 in the text mode (25 rows of 16 pixels); always kScreenWidth wide.
inline constexpr int kTextModeHeight = kTextRows * 16;
constexpr int shownHeight(DisplayMode mode) { return mode == DisplayMode::text ? kTextModeHeight : kScreenHeight; }

// What the screen shows, as colour numbers row by row: the window, the page
// and the screenshots all show this.
struct ShownFrame {
  const std::uint8_t* pixels;
  int height;
};
// The graphics mode's frame as it stands, or the text mode painted into
// textPicture (sized here; it holds the pixels until the next call).
ShownFrame shownFrame(const Screen& screen, std::vector<std::uint8_t>& textPicture, bool blinkOn = true);

}  // namespace vanto
