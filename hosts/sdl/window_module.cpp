// The window host's entry when it is built as a loadable module: the program
// looks this name up with dlsym and calls it with the window options.
#include <cstdio>
#include <string>

#include "hosts/sdl/window_entry.h"
#include "hosts/sdl/window_host.h"

extern "C" __attribute__((visibility("default"))) int vanto14RunWindowed(int scale, int fullscreen,
                                                                         const char* saveFolder, const char* puzzlePath,
                                                                         char* error, size_t errorSize) {
  std::string reason;
  const int exitCode = vanto::runWindowed({.scale = scale,
                                           .fullscreen = fullscreen != 0,
                                           .saveFolder = saveFolder ? saveFolder : "",
                                           .puzzlePath = puzzlePath ? puzzlePath : ""},
                                          reason);
  if (error && errorSize > 0) std::snprintf(error, errorSize, "%s", reason.c_str());
  return exitCode;
}
