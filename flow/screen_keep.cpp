/*
 * Copies a screen's pixels, text cursor and foreground colour when constructed, and restore writes
 * them back to that same screen, which must outlive the copy.
 */
#include "flow/screen_keep.h"

namespace vanto {

KeptScreen::KeptScreen(Screen& screen)
    : screen_(screen),
      pixels_(screen.surface.frame().pixels().begin(), screen.surface.frame().pixels().end()),
      row_(screen.text.row()),
      column_(screen.text.column()),
      foreground_(screen.surface.foregroundColour()) {}

void KeptScreen::restore() {
  screen_.surface.frame().assign(pixels_);
  screen_.text.locate(row_, column_);
  screen_.text.setTextColour(foreground_);
}

}  // namespace vanto
