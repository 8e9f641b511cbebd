// The window host lives in a module of its own, loaded only when a window is
// wanted, so that scripted runs never bring in the window system's libraries.
// This finds the module and looks up its entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanto {

inline constexpr const char* kWindowModuleName = "vanto14-window.so";
// The entry the module exports: runWindowed under a name dlsym can find.
inline constexpr const char* kWindowEntryName = "vanto14RunWindowed";

// Where the module is looked for, in order: the program's own folder (the
// build tree), the install folder relative to the program (an install tree
// moved or installed under another prefix), then the install folder given
// when the program was configured. programPath is the program's own file.
std::vector<std::string> windowModulePaths(std::string_view programPath, std::string_view relativeInstallFolder,
                                           std::string_view installFolder);

// The running program's own file, from /proc/self/exe; empty if unknown.
std::string ownProgramPath();

// Loads the first of the paths that exists and returns its entry, or null
// with error set to one line (naming the file and dlerror's reason). The
// module stays loaded until the program ends.
void* loadWindowEntry(const std::vector<std::string>& paths, std::string& error);

}  // namespace vanto
