// The command line of vanto14: which host runs and with what options. Parsing
// does no I/O; main() acts on the result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/game/series_numbers.h"

namespace vanto {

struct CommandLine {
  enum class Action { window, headless, exportFile, list, help, version, usageError };
  Action action = Action::window;

  // Window host.
  int scale = 0;  // 0: the largest whole multiple that fits
  bool fullscreen = false;

  // Headless host.
  std::string keysPath;  // empty: no keys; "-": standard input
  std::string screenshotPath;
  std::string reportPath;
  bool numLock = false;
  bool capsLock = false;

  std::string exportPath;
  // With --export to a .pdf file: the paper ("a4" or "letter"; empty for the
  // locale's) and whether the filled grid is printed too.
  std::string paper;
  bool solution = false;
  // The crossword file to play or export; empty for Puzzle #14.
  std::string puzzlePath;
  // A puzzle of the series asked for by its number (--puzzle N, or N alone):
  // kFirstSeriesNumber to kLastSeriesNumber, 0 when none was. main() finds its file.
  int seriesNumber = 0;

  // Both hosts: the folder of the saved game (and the window's screenshots);
  // empty for the current folder, kDataFolderValue for the player's data folder.
  std::string saveDir;

  std::string error;  // for usageError: one line, without the program name
};

// args are the arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string_view>& args);

// The --help text, one option a line.
std::string helpText();

inline constexpr int kLargestScale = 16;

}  // namespace vanto
