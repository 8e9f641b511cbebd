// The window host's entry when it is built as a loadable module: the program
// looks this name up with dlsym and calls it with the window options.
#include "hosts/sdl/window_entry.h"
#include "hosts/sdl/window_host.h"

extern "C" __attribute__((visibility("default"))) int vanto14RunWindowed(int scale, int fullscreen,
                                                                         const char* saveFolder,
                                                                         const char* puzzlePath) {
  return vanto::runWindowed({.scale = scale,
                             .fullscreen = fullscreen != 0,
                             .saveFolder = saveFolder ? saveFolder : "",
                             .puzzlePath = puzzlePath ? puzzlePath : ""});
}
