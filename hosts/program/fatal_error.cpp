#include "hosts/program/fatal_error.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "hosts/modules/module_loader.h"
#ifdef VANTO14_HAVE_SDL
#include "hosts/sdl/window_entry.h"
#endif

namespace vanto {

namespace {

// The box is the window module's (SDL's), loaded only here, so that the
// program itself loads no SDL. Where the module cannot be loaded the message
// stays on standard error alone.
void showInABox([[maybe_unused]] const std::string& message) {
#ifdef VANTO14_HAVE_SDL
  constexpr Module kMessageBoxModule{kWindowModule.file, "vanto14ShowMessageBox", kWindowModule.what};
  std::string error;
  const auto show = reinterpret_cast<Vanto14MessageBoxEntry>(loadModule(kMessageBoxModule, error));
  if (show) show(message.c_str());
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
