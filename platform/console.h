// Everything the core runs on, in one bundle: the error channel, the screen,
// the keyboard, and the host's clock for the title's pauses. Hosts build one,
// connect their key source and timer, and hand it to the program.
#pragma once

#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace vanto {

class PauseTimer {
 public:
  virtual ~PauseTimer() = default;
  // A busy wait of the given number of counts; the host decides how long a
  // count is (a headless run takes no time).
  virtual void pause(int counts) = 0;
};

struct Console {
  ErrorChannel errors;
  Screen screen{errors};
  Keyboard keyboard;
  PauseTimer* timer = nullptr;

  Surface& surface() { return screen.surface; }
  TextLayer& text() { return screen.text; }
  void pause(int counts) {
    if (timer) timer->pause(counts);
  }
};

}  // namespace vanto

namespace vanto {

// Thrown by a host's key source or timer to end the run before the program
// does (a headless script used up, a window closed for good). The program
// holds nothing that needs unwinding beyond its stack.
struct RunStopped {};

}  // namespace vanto
