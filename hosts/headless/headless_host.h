// The headless host: runs the program on a key script with no window and no
// real time, then writes a screenshot and a JSON report.
#pragma once

#include <string>

namespace vanto {

class ScriptText;

struct HeadlessOptions {
  std::string keysScript;      // the script's text (tokens), when keys is none
  ScriptText* keys = nullptr;  // the script as it is read: a file or a stream
  std::string keysName;        // its name, for messages
  std::string screenshotPath;  // empty: none
  std::string reportPath;      // empty: none
  bool numLock = false;
  bool capsLock = false;
  std::string saveFolder;  // empty: the current folder
  std::string puzzlePath;  // a crossword file to play; empty: Puzzle #14
};

// Returns the exit code: 2, with a message on stderr, for a puzzle file that
// cannot be played, or a script that holds a token that names no key or
// cannot be read to its end. A script that can be read twice (a file) is
// checked whole before the run; a stream is read as the run goes, and a fault
// in it ends the run where it is met.
// SIGTERM, SIGHUP or SIGINT ends the run between two keys as in the window:
// the game is saved during play and at the save prompt, and no screenshot or
// report is written, since the run did not get to its end.
int runHeadless(const HeadlessOptions& options);

}  // namespace vanto
