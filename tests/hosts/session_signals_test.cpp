// The session's signals as the hosts see them: caught into a flag (the first
// one counts), left alone where ignored from the start, and a headless run
// that one stops.
#include "hosts/signals/session_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "hosts/headless/headless_host.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

class SessionSignals : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) std::signal(number, SIG_DFL);
    forgetSessionSignal();
  }
};

TEST_F(SessionSignals, TheFirstSignalIsKeptIgnoredOnesStayIgnoredAndTheOldHandlersComeBack) {
  std::signal(SIGHUP, SIG_IGN);  // as under nohup
  {
    const SessionSignalCatcher catcher;
    std::raise(SIGHUP);
    EXPECT_EQ(sessionSignal(), 0);
    std::raise(SIGINT);
    std::raise(SIGTERM);
    EXPECT_EQ(sessionSignal(), SIGINT);
  }
  struct sigaction now {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  sigaction(SIGHUP, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST_F(SessionSignals, AHeadlessRunStoppedOnTheTitleWritesNothing) {
  testing::ScratchFolder folder("vanto14-signalled");
  const SessionSignalCatcher early;  // the signal comes before the run, and is kept for it
  std::raise(SIGTERM);
  HeadlessOptions options;
  options.keysScript = "Space k Esc y";
  options.screenshotPath = "shot.png";
  options.reportPath = "report.json";
  EXPECT_EQ(runHeadless(options), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(SessionEndReport, TheExitCodeTellsAFailedSave) {
  EXPECT_EQ(reportSessionEnd({}), 0);
  EXPECT_EQ(reportSessionEnd({.saveTried = true, .saved = true, .where = "vanto14.sav", .reason = ""}), 0);
  EXPECT_EQ(reportSessionEnd({.saveTried = true, .saved = false, .where = "vanto14.sav", .reason = "full"}), 1);
}

}  // namespace
}  // namespace vanto
