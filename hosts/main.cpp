// Entry point: picks the host from the command line and runs it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/files/printable_name.h"
#include "hosts/files/save_folder.h"
#include "hosts/formats/export_file.h"
#include "hosts/headless/headless_host.h"
#include "hosts/print/pdf/pdf_export.h"
#include "hosts/program/command_line.h"
#include "hosts/program/fatal_error.h"
#include "hosts/program/script_file.h"
#include "hosts/program/standard_streams.h"
#include "hosts/screenshots/screenshot.h"
#include "hosts/series/series.h"
#include "hosts/signals/session_signals.h"
#include "puzzle/builtin_puzzle.h"
#ifdef VANTO14_HAVE_SDL
#include "hosts/modules/module_loader.h"
#include "hosts/sdl/window_entry.h"
#endif

namespace {

// --help and --version exist to be read: output that is lost fails them.
int printToStandardOutput(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "vanto14: cannot write to standard output (%s)\n", std::strerror(errno));
  return 1;
}

// The folder --save-dir names, made if missing; false (with a message) when it
// cannot be had.
bool prepareSaveFolder(const vanto::CommandLine& line, std::string& folder, bool inABox) {
  if (line.saveDir.empty()) return true;
  std::string error;
  folder = vanto::saveFolderFor(line.saveDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), error);
  if (folder.empty()) {
    vanto::reportFatalError(1, "no folder for --save-dir " + vanto::printableName(line.saveDir) + " (" + error + ")",
                            inABox);
    return false;
  }
  if (const vanto::IoResult made = vanto::makeSaveFolder(folder); !made.ok()) {
    vanto::reportFatalError(1, "cannot keep the game in " + made.reason, inABox);
    return false;
  }
  return true;
}

int runHeadlessFromFiles(const vanto::CommandLine& line, const std::string& saveFolder) {
  vanto::HeadlessOptions options;
  std::optional<vanto::FileScriptText> keys;
  if (!line.keysPath.empty()) {
    keys.emplace(line.keysPath);
    options.keys = &*keys;
    options.keysName = line.keysPath;
  }
  options.saveFolder = saveFolder;
  options.screenshotPath = line.screenshotPath;
  options.reportPath = line.reportPath;
  options.numLock = line.numLock;
  options.capsLock = line.capsLock;
  options.puzzlePath = line.puzzlePath;
  return vanto::runHeadless(options);
}

// The window host is a module loaded only here, so the other actions start
// without the window system's libraries.
int runWindow([[maybe_unused]] const vanto::CommandLine& line, [[maybe_unused]] const std::string& saveFolder,
              bool inABox) {
#ifdef VANTO14_HAVE_SDL
  std::string error;
  const auto entry = reinterpret_cast<Vanto14WindowEntry>(vanto::loadModule(vanto::kWindowModule, error));
  if (!entry) return vanto::reportFatalError(1, error + "; try --headless", inABox);
  char reason[kWindowErrorSize] = "";
  const int exitCode =
      entry(line.scale, line.fullscreen ? 1 : 0, saveFolder.c_str(), line.puzzlePath.c_str(), reason, sizeof reason);
  return reason[0] != '\0' ? vanto::reportFatalError(exitCode, reason, inABox) : exitCode;
#else
  return vanto::reportFatalError(1, "the window host is not built into this program; try --headless", inABox);
#endif
}

// A .pdf is the puzzle's printed sheet; the other endings are crossword files.
int exportFromCommandLine(const vanto::CommandLine& line) {
  if (vanto::isPrintSheetName(line.exportPath)) {
    vanto::PrintOptions options;
    options.paper = line.paper.empty() ? vanto::defaultPaper() : *vanto::paperNamed(line.paper);
    options.solution = line.solution ? vanto::SolutionShown::yes : vanto::SolutionShown::no;
    if (line.puzzlePath.empty()) return vanto::exportPrintSheet(line.exportPath, vanto::builtInPuzzle(), options);
    const std::optional<vanto::Puzzle> puzzle = vanto::openPuzzleForPlay(line.puzzlePath);
    return puzzle ? vanto::exportPrintSheet(line.exportPath, *puzzle, options) : 2;
  }
  if (line.puzzlePath.empty()) return vanto::exportPuzzleFile(line.exportPath);
  const std::optional<vanto::Puzzle> puzzle = vanto::openPuzzleForExport(line.puzzlePath);
  return puzzle ? vanto::exportPuzzleFile(line.exportPath, *puzzle) : 2;
}

// A puzzle of the series asked for by number is played from its file;
// Puzzle #14 is the built-in one. False, with a message, when the file is
// not installed.
bool findSeriesPuzzle(vanto::CommandLine& line) {
  if (line.seriesNumber == 0 || line.seriesNumber == vanto::kFirstSeriesNumber) return true;
  std::string error;
  line.puzzlePath = vanto::seriesPuzzlePath(line.seriesNumber, error);
  if (line.puzzlePath.empty()) std::fprintf(stderr, "vanto14: %s\n", error.c_str());
  return !line.puzzlePath.empty();
}

// The series with the progress of the games in the save folder, which is
// only read: listing makes no folder. Without --save-dir that is the current
// folder, or the menu's (xdg:) when the current one holds no game of the
// series and the menu's does. The first line names the folder read.
int listSeries(const vanto::CommandLine& line) {
  std::string folder;
  std::string error;
  std::string whose;
  if (!line.saveDir.empty()) {
    folder = vanto::saveFolderFor(line.saveDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), error);
    if (folder.empty()) {
      std::fprintf(stderr, "vanto14: no folder for --save-dir %s (%s)\n", line.saveDir.c_str(), error.c_str());
      return 1;
    }
  } else if (!vanto::holdsSeriesGames(folder)) {
    const std::string menus = vanto::saveFolderFor(std::string(vanto::kDataFolderValue), std::getenv("XDG_DATA_HOME"),
                                                   std::getenv("HOME"), error);
    if (!menus.empty() && vanto::holdsSeriesGames(menus)) {
      folder = menus;
      whose = " (the menu's folder, --save-dir xdg:)";
    }
  }
  std::error_code unknown;
  const std::string shown = folder.empty() ? "the current folder, " + std::filesystem::current_path(unknown).string()
                                           : std::filesystem::path(folder).lexically_normal().string();
  return printToStandardOutput("Saved games of " + vanto::printableName(shown) + whose + ":\n" +
                               vanto::seriesListing(folder));
}

}  // namespace

int main(int argc, char** argv) {
  vanto::openClosedStandardStreams();
  vanto::ignoreBrokenPipes();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  vanto::CommandLine line = vanto::parseCommandLine(args);
  using Action = vanto::CommandLine::Action;
  // A window started from a menu: what ends it before the window is shown in a box too.
  const bool inABox = line.action == Action::window && !vanto::startedFromTerminal();
  std::string saveFolder;  // empty: the current folder
  if (line.action != Action::usageError && !findSeriesPuzzle(line)) return 2;
  switch (line.action) {
    case Action::list: return listSeries(line);
    case Action::help: return printToStandardOutput(vanto::helpText());
    case Action::version: return printToStandardOutput("vanto14 " VANTO14_VERSION "\n");
    case Action::usageError: return vanto::reportFatalError(2, line.error + " (see --help)", false);
    case Action::headless:
      return prepareSaveFolder(line, saveFolder, false) ? runHeadlessFromFiles(line, saveFolder) : 1;
    case Action::exportFile: return exportFromCommandLine(line);
    case Action::window:
      // A file that cannot be played is refused before any window opens (the
      // window host tells the warnings of one that can).
      if (!line.puzzlePath.empty()) {
        const vanto::OpenedPuzzle opened = vanto::openPuzzleFileToPlay(line.puzzlePath);
        if (!opened.puzzle) {
          std::fprintf(stderr, "%s\n", vanto::openRefusal(line.puzzlePath, opened.reason).c_str());
          return 2;
        }
      }
      return prepareSaveFolder(line, saveFolder, inABox) ? runWindow(line, saveFolder, inABox) : 1;
  }
  return 2;
}
