// The X connection lost under a running game (the server ends at logout, an
// outside tool kills the window's client) or the window destroyed from
// outside: SDL cannot go on, and Xlib would end the program with exit code 1
// from inside whatever call noticed it. While a watch lives, Xlib hands such a
// loss to the watch's function instead, which ends the run as a session end
// does; the program then exits at once with the code it returns.
#pragma once

#include <SDL.h>

#include <functional>

namespace vanto {

class DisplayLossWatch {
 public:
  // Watches the window's X connection (nothing for a window of another video
  // driver). onLoss runs once, on the first loss.
  DisplayLossWatch(SDL_Window* window, std::function<int()> onLoss);
  ~DisplayLossWatch();
  DisplayLossWatch(const DisplayLossWatch&) = delete;
  DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

  // The loss: runs onLoss, flushes the standard streams and exits with its code.
  [[noreturn]] void lost();

 private:
  std::function<int()> onLoss_;
  bool installed_ = false;
};

}  // namespace vanto
