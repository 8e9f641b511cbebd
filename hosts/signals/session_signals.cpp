#include "hosts/signals/session_signals.h"

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <iterator>

#include "hosts/files/printable_name.h"

namespace vanto {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

// Only the first signal counts; a second one while the game is being saved
// must not change what is reported.
extern "C" void noteSessionSignal(int number) {
  if (caughtSignal == 0) caughtSignal = number;
}

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP, SIGINT};
static_assert(std::size(kSessionSignals) == SessionSignalCatcher::kSignals);

}  // namespace

SessionSignalCatcher::SessionSignalCatcher() : before_{} {
  struct sigaction action {};
  action.sa_handler = noteSessionSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSessionSignals); ++i) {
    sigaction(kSessionSignals[i], nullptr, &before_[i]);
    // A signal ignored from the start stays ignored: nohup, or a background
    // job that Ctrl+C in its terminal is not meant for.
    if (before_[i].sa_handler != SIG_IGN) sigaction(kSessionSignals[i], &action, nullptr);
  }
}

SessionSignalCatcher::~SessionSignalCatcher() {
  for (std::size_t i = 0; i < std::size(kSessionSignals); ++i) sigaction(kSessionSignals[i], &before_[i], nullptr);
}

void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

int sessionSignal() { return caughtSignal; }

void forgetSessionSignal() { caughtSignal = 0; }

int reportSessionEnd(const SessionEnd& end, const char* cause) {
  if (!end.saveTried) return 0;
  if (end.saved) {
    std::fprintf(stderr, "vanto14: %s; the game was saved to %s\n", cause, printableName(end.where).c_str());
    return 0;
  }
  // Where and why were told by the store as it failed.
  std::fprintf(stderr, "vanto14: %s; the game could not be saved\n", cause);
  return 1;
}

}  // namespace vanto
