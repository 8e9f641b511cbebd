/*
 * Picks the lowest free number in a folder and writes the screen there, setting the message on
 * success and on failure alike. The search starts from 1 on every call, so a gap left by a deleted
 * file is filled first.
 */
#include "hosts/sdl/screenshot_file.h"

#include <cstdio>
#include <system_error>

#include "hosts/files/printable_name.h"
#include "hosts/screenshots/screenshot.h"

namespace vanto {

std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& folder) {
  for (int number = 1; number <= 9999; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "vanto14-%04d.png", number);
    std::error_code error;
    const std::filesystem::path path = folder / name;
    // symlink_status does not follow links, so a dangling link counts as taken. A missing folder
    // makes the first name look free, and the write then reports the reason.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  }
  return std::nullopt;
}

bool saveNumberedScreenshot(const Screen& screen, const std::filesystem::path& folder, std::string& message) {
  const std::optional<std::filesystem::path> path = nextScreenshotPath(folder);
  if (!path) {
    message =
        "no screenshot written: vanto14-0001.png to vanto14-9999.png all exist in " + printableName(folder.string());
    return false;
  }
  std::error_code error;
  // The absolute form is for the message alone; the file is written through the path as found.
  std::filesystem::path shown = std::filesystem::absolute(*path, error);
  if (error) shown = *path;
  if (const IoResult written = writeScreenshotPng(screen, path->string()); !written.ok()) {
    message = "no screenshot written to " + printableName(shown.string()) + ": cannot write " +
              printableName(path->string()) + ": " + written.reason;
    return false;
  }
  message = "screenshot written to " + printableName(shown.string());
  return true;
}

}  // namespace vanto
