// The window host lives in a module of its own, loaded only when a window is
// wanted, so that scripted runs never bring in the window system's libraries
// (and the screenshot encoder in another, loaded for the first screenshot).
// This finds a module and looks up its entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanto {

inline constexpr const char* kWindowModuleName = "vanto14-window.so";
// The entry the module exports: runWindowed under a name dlsym can find.
inline constexpr const char* kWindowEntryName = "vanto14RunWindowed";

// Where a module of the program is looked for, in order: the program's own
// folder (the build tree), the install folder relative to the program (an
// install tree moved or installed under another prefix), then the install
// folder given when the program was configured. programPath is the program's
// own file.
std::vector<std::string> modulePaths(std::string_view moduleName, std::string_view programPath,
                                     std::string_view relativeInstallFolder, std::string_view installFolder);
inline std::vector<std::string> windowModulePaths(std::string_view programPath, std::string_view relativeInstallFolder,
                                                  std::string_view installFolder) {
  return modulePaths(kWindowModuleName, programPath, relativeInstallFolder, installFolder);
}

// The running program's own file, from /proc/self/exe; empty if unknown.
std::string ownProgramPath();

// Loads the first of the paths that exists and returns its entry, or null
// with error set to one line (naming the file and dlerror's reason); `what`
// names the module in it ("window module"). The module stays loaded until the
// program ends.
void* loadModuleEntry(const std::vector<std::string>& paths, std::string_view what, std::string_view moduleName,
                      const char* entryName, std::string& error);
inline void* loadWindowEntry(const std::vector<std::string>& paths, std::string& error) {
  return loadModuleEntry(paths, "window module", kWindowModuleName, kWindowEntryName, error);
}

}  // namespace vanto
