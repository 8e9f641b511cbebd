// The headless host: no window, no real time. Keys come from a script, one
// token whenever the program asks for a key and has none; the title's pauses
// take no time. At the end the screen and a report are written as asked.
#include "hosts/headless/headless_host.h"

#include <cstdio>

#include "flow/program.h"
#include "hosts/common/file_save_store.h"
#include "hosts/common/report.h"
#include "hosts/common/screenshot.h"
#include "hosts/headless/script_key_source.h"
#include "platform/console.h"

namespace vanto {

namespace {

class NoTimeTimer : public PauseTimer {
 public:
  void pause(int) override {}
};

}  // namespace

int runHeadless(const HeadlessOptions& options) {
  KeyScript script = parseKeyScript(options.keysScript);
  if (!script.ok()) {
    std::fprintf(stderr, "vanto14: unknown key token '%s' in the key script\n", script.unknownToken.c_str());
    return 2;
  }

  Console console;
  FileSaveStore saves;
  console.saves = &saves;
  ScriptKeySource source(std::move(script.keys));
  NoTimeTimer timer;
  console.keyboard.connect(&source);
  console.timer = &timer;
  console.keyboard.writeKeyboardFlags(
      static_cast<std::uint8_t>((options.numLock ? kNumLockFlag : 0) | (options.capsLock ? kCapsLockFlag : 0)));

  RunReport report;
  {
    Program program(console);
    try {
      report.exitCode = runProgram(program);
      report.ended = RunEnd::programEnd;
    } catch (const RunStopped&) {
      report.exitCode = 0;
      report.ended = RunEnd::keysUsedUp;
    }
  }
  report.keyboardFlags = console.keyboard.readKeyboardFlags();
  report.displayMode = console.screen.surface.displayMode();
  report.cursorRow = console.screen.text.row();
  report.cursorColumn = console.screen.text.column();

  // A file that cannot be written fails the run: the caller relies on it.
  int exitCode = report.exitCode;
  auto check = [&exitCode](const std::string& path, const IoResult& written) {
    if (written.ok()) return;
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", path.c_str(), written.reason.c_str());
    exitCode = 1;
  };
  if (!options.screenshotPath.empty())
    check(options.screenshotPath, writeScreenshotPng(console.screen, options.screenshotPath));
  if (!options.reportPath.empty()) check(options.reportPath, writeReport(report, options.reportPath));
  return exitCode;
}

}  // namespace vanto
