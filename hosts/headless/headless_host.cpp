// The headless host: no window, no real time. Keys come from a script, one
// token whenever the program asks for a key and has none; the title's pauses
// take no time. At the end the screen and a report are written as asked. A
// session signal stops the run at the next key, as in the window.
#include "hosts/headless/headless_host.h"

#include <cstdio>
#include <optional>

#include "flow/program_listener.h"
#include "flow/session_end.h"
#include "flow/tool_notices.h"
#include "hosts/files/printable_name.h"
#include "hosts/files/saved_game_lock.h"
#include "hosts/game/game_run.h"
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

// The report tells whether the grid was solved as the run left it.
// A headless run takes no real time: each idle token is a tenth of a second.
class IdleClock final : public PlayClock {
 public:
  explicit IdleClock(const ScriptKeySource& keys) : keys_(keys) {}
  std::int64_t shownTenths() override { return keys_.idles(); }

 private:
  const ScriptKeySource& keys_;
};

class SolvedListener final : public ProgramListener {
 public:
  SolvedListener() : ProgramListener(false) {}
  bool solved = false;

 private:
  void changed(const ProgramNews& news, const std::optional<ProgramNews>&) override { solved = news.solved; }
};

constexpr int kScriptExitCode = 2;

int refuseScript(const KeyTokenReader& reader, const std::string& name) {
  if (!reader.unknownToken().empty()) {
    std::fprintf(stderr, "vanto14: unknown key token '%s' in the key script\n",
                 printableName(reader.unknownToken(), kLongestTokenShown).c_str());
  } else {
    std::fprintf(stderr, "vanto14: cannot read the key script %s: %s\n", printableName(name).c_str(),
                 reader.failure().reason.c_str());
  }
  return kScriptExitCode;
}

}  // namespace

int runHeadless(const HeadlessOptions& options) {
  const SessionSignalCatcher signals;
  StringScriptText given(options.keysScript);
  ScriptText& text = options.keys ? *options.keys : given;
  // A script that can be read again is checked whole before the run.
  if (text.restart()) {
    KeyTokenReader check(text);
    while (check.next()) {
    }
    if (check.failed()) return refuseScript(check, options.keysName);
    text.restart();
  }
  KeyTokenReader reader(text);

  std::optional<PlayedPuzzle> opened = playedPuzzleAt(options.puzzlePath);
  if (!opened) return 2;
  const PlayedPuzzle& played = *opened;
  const std::string savePath = savedGamePath(options.saveFolder, played);
  // One running game per saved game: held to the end of the run.
  const SavedGameLock saveLock = SavedGameLock::take(savePath);
  if (saveLock.state() != SavedGameLock::State::held) {
    std::fprintf(stderr, "vanto14: %s\n", saveLock.reason().c_str());
    return 1;
  }

  GameRun game(played, savedGameStore(played, savePath));
  ScriptKeySource scriptKeys(reader);
  SignalAwareSource source(scriptKeys);
  NoTimeTimer timer;
  SolvedListener solved;
  game.connect(source, timer, &solved);
  IdleClock clock(scriptKeys);
  game.program().playClock = &clock;
  Console& console = game.console();
  console.keyboard.writeKeyboardFlags(
      static_cast<std::uint8_t>((options.numLock ? kNumLockFlag : 0) | (options.capsLock ? kCapsLockFlag : 0)));

  RunReport report;
  try {
    report.exitCode = game.run();
    report.ended = RunEnd::programEnd;
  } catch (const RunStopped&) {
    if (sessionSignal() != 0) return reportSessionEnd(endWithSession(game.program()));
    if (reader.failed()) return refuseScript(reader, options.keysName);
    report.exitCode = 0;
    report.ended = RunEnd::keysUsedUp;
  }
  report.solved = solved.solved;
  report.playTenths = game.program().tools.playTenths;
  report.revealed = revealedSquares(game.program());
  report.keyboardFlags = console.keyboard.readKeyboardFlags();
  report.displayMode = console.screen.surface.displayMode();
  report.cursorRow = console.screen.text.row();
  report.cursorColumn = console.screen.text.column();

  // A file that cannot be written fails the run: the caller relies on it.
  int exitCode = report.exitCode;
  auto check = [&exitCode](const std::string& path, const IoResult& written) {
    if (written.ok()) return;
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", printableName(path).c_str(), written.reason.c_str());
    exitCode = 1;
  };
  if (!options.screenshotPath.empty())
    check(options.screenshotPath, writeScreenshotPng(console.screen, options.screenshotPath));
  if (!options.reportPath.empty()) check(options.reportPath, writeReport(report, options.reportPath));
  return exitCode;
}

}  // namespace vanto
