// Everything the core runs on, in one bundle: the error channel, the screen,
// the keyboard, and the host's clock for the title's pauses. Hosts build one,
// connect their key source and timer, and hand it to the program.
#pragma once

#include <string>
#include <string_view>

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

// Where the saved game is kept: a file on the desktop, the browser's storage
// in a page. The program hands over and takes back whole files' bytes.
class SaveStore {
 public:
  virtual ~SaveStore() = default;
  // The stored bytes; error 53 when there are none.
  virtual IoResult load(std::string& bytes) = 0;
  // Replaces the stored bytes whole, or leaves the old ones as they were. A
  // failure is told to the user in the host's own way, here; the game then
  // shows its notice.
  virtual IoResult store(std::string_view bytes) = 0;
  // Where the game is kept, for messages (a path on the desktop).
  virtual std::string where() const = 0;
};

struct Console {
  ErrorChannel errors;
  Screen screen{errors};
  Keyboard keyboard;
  PauseTimer* timer = nullptr;
  SaveStore* saves = nullptr;  // none: no saved game is kept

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
