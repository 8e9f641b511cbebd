// Where the game keeps its files (the saved game, the window's screenshots):
// the current folder unless --save-dir names another. Its value "xdg:" means
// the player's data folder, $XDG_DATA_HOME/vanto14 or, when that is unset,
// ~/.local/share/vanto14: a desktop entry cannot expand variables itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/errors.h"

namespace vanto {

inline constexpr std::string_view kDataFolderValue = "xdg:";

// The folder that --save-dir's value names. The environment comes in as
// arguments (null for unset); a relative XDG_DATA_HOME is ignored, as the
// XDG rules say. Empty, with a reason, when neither variable helps.
std::string saveFolderFor(std::string_view value, const char* xdgDataHome, const char* home, std::string& error);

// Makes sure the folder exists: a missing one is made, parents too, readable
// by the player alone (0700); an existing one is used as it is.
IoResult makeSaveFolder(const std::string& folder);

// The path of a file in the folder.
std::string inFolder(const std::string& folder, std::string_view name);

}  // namespace vanto
