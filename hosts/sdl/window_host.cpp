// Interim: the window host is being written.
#include "hosts/sdl/window_host.h"

#include <cstdio>

namespace vanto {

int runWindowed(const WindowOptions&) {
  std::fputs("vanto14: no window host yet; try --headless\n", stderr);
  return 1;
}

}  // namespace vanto
