// Xlib's handlers are found in the libX11 that SDL has loaded (the module
// does not link it): a fatal I/O error is the connection gone, and an error
// naming the game's window as missing (BadWindow, BadDrawable) is the window
// destroyed. Other protocol errors go on to the handler that was there.
#include "hosts/sdl/display_loss.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vanto {

namespace {

using IoErrorHandler = int (*)(Display*);
using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

DisplayLossWatch* watching = nullptr;
::Window watchedWindow = 0;
SetIoErrorHandler setIoErrorHandler = nullptr;
SetErrorHandler setErrorHandler = nullptr;
IoErrorHandler ioHandlerBefore = nullptr;
ErrorHandler errorHandlerBefore = nullptr;

extern "C" int onConnectionLost(Display*) {
  if (watching) watching->lost();
  std::_Exit(1);  // as Xlib would
}

extern "C" int onProtocolError(Display* display, XErrorEvent* event) {
  const bool windowGone = event->error_code == BadWindow || event->error_code == BadDrawable;
  if (watching && windowGone && event->resourceid == watchedWindow) watching->lost();
  return errorHandlerBefore ? errorHandlerBefore(display, event) : 0;
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(SDL_Window* window, std::function<int()> onLoss) : onLoss_(std::move(onLoss)) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  setIoErrorHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  setErrorHandler = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  dlclose(x11);  // SDL keeps it loaded
  if (!setIoErrorHandler || !setErrorHandler) return;
  watching = this;
  watchedWindow = info.info.x11.window;
  ioHandlerBefore = setIoErrorHandler(onConnectionLost);
  errorHandlerBefore = setErrorHandler(onProtocolError);
  installed_ = true;
}

DisplayLossWatch::~DisplayLossWatch() {
  if (!installed_) return;
  setIoErrorHandler(ioHandlerBefore);
  setErrorHandler(errorHandlerBefore);
  watching = nullptr;
}

void DisplayLossWatch::lost() {
  watching = nullptr;  // a loss noticed while this one is handled changes nothing
  const int exitCode = onLoss_ ? onLoss_() : 1;
  std::fflush(nullptr);
  // Nothing of SDL or Xlib may run now: they would only fail on the lost connection.
  _exit(exitCode);
}

}  // namespace vanto
