// Parts of the program that bring in libraries most runs never need live in
// modules of their own, loaded when first wanted: the window host (and the
// window system's libraries with it) and the screenshot encoder (libpng and
// zlib). A module's entry is a plain C function taking plain C arguments, and
// the program and its modules share the one C++ library of the system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanto {

// A module: its file, its entry, and what messages call it.
struct Module {
  const char* file;
  const char* entry;
  const char* what;
};

inline constexpr Module kWindowModule{"vanto14-window.so", "vanto14RunWindowed", "window module"};
inline constexpr Module kPngModule{"vanto14-png.so", "vanto14EncodePng", "screenshot module"};

// The name within the folder: folder + '/' + name, with no second '/' where
// the folder ends in one, and the name alone for an empty folder.
std::string joinedPath(std::string_view folder, std::string_view name);

// Where a module is looked for, in order: the program's own folder (the build
// tree), the install folder relative to the program (an install tree moved or
// installed under another prefix), then the install folder given when the
// program was configured. programPath is the program's own file.
std::vector<std::string> modulePaths(const Module& module, std::string_view programPath,
                                     std::string_view relativeInstallFolder, std::string_view installFolder);

// The running program's own file, from /proc/self/exe; empty if unknown.
std::string ownProgramPath();

// Loads the module from the first of the paths that exists and returns its
// entry, or null with error set to one line (naming the file and the
// loader's reason). The module stays loaded until the program ends.
void* loadModuleFrom(const std::vector<std::string>& paths, const Module& module, std::string& error);

// The one way the program loads a module: from the places modulePaths names
// for this program and its configured install folders.
void* loadModule(const Module& module, std::string& error);

}  // namespace vanto
