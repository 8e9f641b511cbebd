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
};

// Returns the exit code (2 for an unknown token, with a message on stderr).
int runHeadless(const HeadlessOptions& options);

}  // namespace vanto
