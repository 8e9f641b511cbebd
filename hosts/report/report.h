// The JSON report of a headless run: how it ended, its exit code, and the
// keyboard flags, display mode and text cursor it left behind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/errors.h"
#include "platform/surface.h"

namespace vanto {

enum class RunEnd { programEnd, keysUsedUp };

struct RunReport {
  RunEnd ended = RunEnd::programEnd;
  int exitCode = 0;
  std::uint8_t keyboardFlags = 0;
  DisplayMode displayMode = DisplayMode::graphics;
  int cursorRow = 1;
  int cursorColumn = 1;
  bool solved = false;          // every square of the grid held its solution at the end
  std::int64_t playTenths = 0;  // the timer: play time in tenths of a second
  int revealed = 0;             // squares holding a revealed letter
};

// One JSON object: "ended" ("program-end" | "keys-used-up"), "exit_code",
// "keyboard_flags", "display_mode" ("graphics" | "text"), "text_cursor" [row, column],
// "solved", "seconds" (of play, in tenths), "revealed".
std::string reportJson(const RunReport& report);
// Writes the report through the safe file writer.
IoResult writeReport(const RunReport& report, const std::string& path);

}  // namespace vanto
