// Screenshots taken from the window (Ctrl+F5): numbered files in the current
// folder, in the same palette format as the headless host writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace vanto {

// The first of vanto14-0001.png .. vanto14-9999.png not yet in the folder.
std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& folder);

// Writes the screen to the next free file; the message names the file or
// says why nothing was written.
bool saveNumberedScreenshot(const Screen& screen, const std::filesystem::path& folder, std::string& message);

}  // namespace vanto
