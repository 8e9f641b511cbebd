// The signals that end a player's session: SIGTERM (logout, shutdown), SIGHUP
// (the terminal went away) and SIGINT (Ctrl+C). They are caught into a flag
// that a host's key source looks at between keys, so that the run ends in
// order: the game saved where it is worth saving, the locks put back. SIGPIPE
// is ignored for the whole program: a write to a pipe nobody reads then fails
// like any other write, and the game goes on.
#pragma once

#include <signal.h>

#include <cstddef>

#include "flow/session_end.h"

namespace vanto {

void ignoreBrokenPipes();

// While one lives, the handlers are in (a signal ignored at the start, as
// under nohup, stays ignored); at its end the earlier handlers are put back.
// The flag lives beside the handlers, so a host installs them and reads it
// itself.
class SessionSignalCatcher {
 public:
  SessionSignalCatcher();
  ~SessionSignalCatcher();
  SessionSignalCatcher(const SessionSignalCatcher&) = delete;
  SessionSignalCatcher& operator=(const SessionSignalCatcher&) = delete;

  static constexpr std::size_t kSignals = 3;

 private:
  struct sigaction before_[kSignals];
};

// The first session signal caught since the handlers went in, 0 for none.
int sessionSignal();
void forgetSessionSignal();

// Tells on standard error what became of the game (a failed save's where and
// why are the store's to tell), after what ended the run, and returns the
// exit code: 0, or 1 when a save was tried and failed.
int reportSessionEnd(const SessionEnd& end, const char* cause = "the session ended");

}  // namespace vanto
