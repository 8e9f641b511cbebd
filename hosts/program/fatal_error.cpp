#include "hosts/program/fatal_error.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#ifdef VANTO14_HAVE_SDL
#include <SDL_messagebox.h>
#endif

namespace vanto {

namespace {

// SDL's message box needs no window and no SDL_Init; its library is loaded
// only here, so that the program links no SDL code.
void showInABox([[maybe_unused]] const std::string& message) {
#ifdef VANTO14_HAVE_SDL
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!sdl) return;
  const auto show = reinterpret_cast<decltype(&SDL_ShowSimpleMessageBox)>(dlsym(sdl, "SDL_ShowSimpleMessageBox"));
  if (show) show(SDL_MESSAGEBOX_ERROR, "vanto14", message.c_str(), nullptr);
#endif
}

}  // namespace

bool startedFromTerminal() { return isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO); }

int reportFatalError(int exitCode, std::string_view message, bool inABox) {
  const std::string text(message);
  std::fprintf(stderr, "vanto14: %s\n", text.c_str());
  std::fflush(stderr);
  if (inABox) showInABox(text);
  return exitCode;
}

}  // namespace vanto
