#include "hosts/common/session_signals.h"

#include <signal.h>

#include <csignal>
#include <cstdio>

namespace vanto {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

// Only the first signal counts; a second one while the game is being saved
// must not change what is reported.
extern "C" void noteSessionSignal(int number) {
  if (caughtSignal == 0) caughtSignal = number;
}

}  // namespace

void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

void catchSessionSignals() {
  struct sigaction action {};
  action.sa_handler = noteSessionSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    // A signal ignored from the start stays ignored: nohup, or a background
    // job that Ctrl+C in its terminal is not meant for.
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

int sessionSignal() { return caughtSignal; }

void forgetSessionSignal() { caughtSignal = 0; }

int reportSessionEnd(const SessionEnd& end) {
  if (!end.saveTried) return 0;
  if (end.saved) {
    std::fprintf(stderr, "vanto14: the session ended; the game was saved to %s\n", end.where.c_str());
    return 0;
  }
  std::fprintf(stderr, "vanto14: the session ended; the game was not saved to %s (%s)\n", end.where.c_str(),
               end.reason.c_str());
  return 1;
}

}  // namespace vanto
