// The headless host: runs the program on a key script with no window and no
// real time, then writes a screenshot and a JSON report.
#pragma once

#include <string>

namespace vanto {

struct HeadlessOptions {
  std::string keysScript;      // the script's text (tokens)
  std::string screenshotPath;  // empty: none
  std::string reportPath;      // empty: none
  bool numLock = false;
  bool capsLock = false;
  std::string saveFolder;  // empty: the current folder
  std::string puzzlePath;  // a crossword file to play; empty: Puzzle #14
};

// Returns the exit code (2 for an unknown token or a puzzle file that cannot
// be played, with a message on stderr).
// SIGTERM, SIGHUP or SIGINT ends the run between two keys as in the window:
// the game is saved during play and at the save prompt, and no screenshot or
// report is written, since the run did not get to its end.
int runHeadless(const HeadlessOptions& options);

}  // namespace vanto
