// Entry point: picks the host from the command line and runs it.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/command_line.h"
#include "hosts/common/export_file.h"
#include "hosts/headless/headless_host.h"
#ifdef VANTO14_HAVE_SDL
#include "hosts/common/window_module.h"
#include "hosts/sdl/window_host.h"
#endif

namespace {

int runHeadlessFromFiles(const vanto::CommandLine& line) {
  vanto::HeadlessOptions options;
  if (!line.keysPath.empty()) {
    std::ifstream in(line.keysPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      std::fprintf(stderr, "vanto14: cannot read the key script %s\n", line.keysPath.c_str());
      return 2;
    }
    options.keysScript = text.str();
  }
  options.screenshotPath = line.screenshotPath;
  options.reportPath = line.reportPath;
  options.numLock = line.numLock;
  options.capsLock = line.capsLock;
  return vanto::runHeadless(options);
}

// The window host is a module loaded only here, so the other actions start
// without the window system's libraries.
int runWindow([[maybe_unused]] const vanto::CommandLine& line) {
#ifdef VANTO14_HAVE_SDL
  std::string error;
  void* entry = vanto::loadWindowEntry(
      vanto::windowModulePaths(vanto::ownProgramPath(), VANTO14_MODULE_RELATIVE_DIR, VANTO14_MODULE_DIR), error);
  if (!entry) {
    std::fprintf(stderr, "vanto14: %s; try --headless\n", error.c_str());
    return 1;
  }
  using WindowEntry = int (*)(const vanto::WindowOptions&);
  return reinterpret_cast<WindowEntry>(entry)({.scale = line.scale, .fullscreen = line.fullscreen});
#else
  std::fputs("vanto14: the window host is not built into this program; try --headless\n", stderr);
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const vanto::CommandLine line = vanto::parseCommandLine(args);
  using Action = vanto::CommandLine::Action;
  switch (line.action) {
    case Action::help: std::fputs(vanto::helpText().c_str(), stdout); return 0;
    case Action::version: std::puts("vanto14 " VANTO14_VERSION); return 0;
    case Action::usageError: std::fprintf(stderr, "vanto14: %s (see --help)\n", line.error.c_str()); return 2;
    case Action::headless: return runHeadlessFromFiles(line);
    case Action::exportFile: return vanto::exportPuzzleFile(line.exportPath);
    case Action::window: return runWindow(line);
  }
  return 2;
}
