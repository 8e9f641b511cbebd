// A screen kept while another is shown over it: the frame's pixels and
// where the text cursor stood, put back exactly when the other one is left.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace vanto {

class KeptScreen {
 public:
  explicit KeptScreen(Screen& screen);
  // Puts the pixels and the text cursor back.
  void restore();

 private:
  Screen& screen_;
  std::vector<std::uint8_t> pixels_;
  int row_;
  int column_;
  int foreground_;  // the graphics mode's text has no background of its own
};

}  // namespace vanto
