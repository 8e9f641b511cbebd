// The SDL2 window players use.
#pragma once

#include <string>

namespace vanto {

struct WindowOptions {
  int scale = 0;  // 0: the largest whole multiple that fits the desktop
  bool fullscreen = false;
  std::string saveFolder;  // the saved game and the screenshots; empty: the current folder
  std::string puzzlePath;  // a crossword file to play; empty: Puzzle #14
};

// Plays the game in a window; returns the exit code. When no window could be
// had, error holds the reason (one line, for the program to report) and the
// exit code is 1.
int runWindowed(const WindowOptions& options, std::string& error);

}  // namespace vanto
