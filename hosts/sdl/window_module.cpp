// The window host's entries when it is built as a loadable module: the
// program looks these names up with dlsym and calls them with the window
// options, or with the message of a fatal error to show in a box.
#include <SDL_messagebox.h>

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

// SDL's message box needs no window and no SDL_Init.
extern "C" __attribute__((visibility("default"))) void vanto14ShowMessageBox(const char* message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "vanto14", message ? message : "", nullptr);
}
