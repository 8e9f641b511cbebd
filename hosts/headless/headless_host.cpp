// The headless host: no window, no real time. Keys come from a script, one
// token whenever the program asks for a key and has none; the title's pauses
// take no time. At the end the screen and a report are written as asked. A
// session signal stops the run at the next key, as in the window.
#include "hosts/headless/headless_host.h"

#include <cstdio>

#include "flow/program.h"
#include "flow/save_file.h"
#include "flow/session_end.h"
#include "hosts/files/file_save_store.h"
#include "hosts/files/puzzle_save.h"
#include "hosts/files/save_folder.h"
#include "hosts/formats/export_file.h"
#include "hosts/headless/script_key_source.h"
#include "hosts/report/report.h"
#include "hosts/screenshots/screenshot.h"
#include "hosts/signals/session_signals.h"
#include "platform/console.h"

namespace vanto {

namespace {

// A session signal stops the run at the next key the program asks for.
void stopOnSessionSignal() {
  if (sessionSignal() != 0) throw RunStopped{};
}

class NoTimeTimer : public PauseTimer {
 public:
  void pause(int) override { stopOnSessionSignal(); }
};

class SignalAwareSource : public KeySource {
 public:
  explicit SignalAwareSource(KeySource& keys) : keys_(keys) {}
  void deliverPending(Keyboard& keyboard) override {
    stopOnSessionSignal();
    keys_.deliverPending(keyboard);
  }
  void deliverAtLeastOne(Keyboard& keyboard) override {
    stopOnSessionSignal();
    keys_.deliverAtLeastOne(keyboard);
  }

 private:
  KeySource& keys_;
};

}  // namespace

int runHeadless(const HeadlessOptions& options) {
  const SessionSignalCatcher signals;
  KeyScript script = parseKeyScript(options.keysScript);
  if (!script.ok()) {
    std::fprintf(stderr, "vanto14: unknown key token '%s' in the key script\n", script.unknownToken.c_str());
    return 2;
  }

  std::optional<Puzzle> loaded;
  if (!options.puzzlePath.empty() && !(loaded = openPuzzleForPlay(options.puzzlePath))) return 2;
  const Puzzle& puzzle = loaded ? *loaded : builtInPuzzle();

  Console console;
  ScriptKeySource scriptKeys(std::move(script.keys));
  SignalAwareSource source(scriptKeys);
  NoTimeTimer timer;
  FileSaveStore saves(inFolder(options.saveFolder, kSaveFileName));
  PuzzleSaveStore puzzleSaves(puzzle, findPuzzleSave(options.saveFolder, options.puzzlePath, puzzle));
  console.keyboard.connect(&source);
  console.timer = &timer;
  console.saves = loaded ? static_cast<SaveStore*>(&puzzleSaves) : &saves;
  console.keyboard.writeKeyboardFlags(
      static_cast<std::uint8_t>((options.numLock ? kNumLockFlag : 0) | (options.capsLock ? kCapsLockFlag : 0)));

  RunReport report;
  {
    Program program(console, puzzle);
    try {
      report.exitCode = runProgram(program);
      report.ended = RunEnd::programEnd;
    } catch (const RunStopped&) {
      if (sessionSignal() != 0) return reportSessionEnd(endWithSession(program));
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
