// Finding the series' files and listing the series with each game's progress.
#include "hosts/series/series.h"

#include <unistd.h>

#include <filesystem>

#include "flow/save_file.h"
#include "hosts/files/file_save_store.h"
#include "hosts/files/puzzle_save.h"
#include "hosts/files/save_folder.h"
#include "hosts/formats/export_file.h"
#include "hosts/modules/module_loader.h"
#include "hosts/program/command_line.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {

namespace {

// Pads so that the progress starts in one column. "Puzzle #15  " with no date is 12 characters and
// is filled to 28; with a date of 20 characters the line is 32 long and grows to 34, keeping at
// least two more blanks.
std::string listingLine(int number, const std::string& date, const std::string& progress) {
  std::string line = "Puzzle #" + std::to_string(number) + "  " + date;
  line.resize(std::max<std::size_t>(line.size() + 2, 28), ' ');
  return line + progress + "\n";
}

}  // namespace

std::string seriesFileName(int number) { return "puzzle-" + std::to_string(number) + ".ipuz"; }

std::vector<std::string> seriesFolders(std::string_view programPath, std::string_view relativeInstallFolder,
                                       std::string_view installFolder) {
  std::vector<std::string> folders;
  // A bare program name has no parent folder, so both places relative to the program are left out.
  const std::string programFolder = std::filesystem::path(programPath).parent_path().string();
  if (!programFolder.empty()) {
    folders.push_back(joinedPath(programFolder, "puzzles"));
    if (!relativeInstallFolder.empty()) folders.push_back(joinedPath(programFolder, relativeInstallFolder));
  }
  if (!installFolder.empty()) folders.emplace_back(installFolder);
  return folders;
}

// The order of the folders decides: the first one holding the name wins. Only existence is tested,
// so a file that cannot be read is still returned and fails later, on opening. On success error is
// left as it was.
std::string seriesPuzzlePath(int number, const std::vector<std::string>& folders, std::string& error) {
  const std::string name = seriesFileName(number);
  for (const std::string& folder : folders) {
    std::string path = joinedPath(folder, name);
    if (access(path.c_str(), F_OK) == 0) return path;
  }
  error = "Puzzle #" + std::to_string(number) + " is not installed: no " + name + " (looked in";
  // Normalised for reading only: "bin/../share" is reported as "share".
  for (const std::string& folder : folders) error += " " + std::filesystem::path(folder).lexically_normal().string();
  error += ")";
  return {};
}

std::string seriesPuzzlePath(int number, std::string& error) {
  return seriesPuzzlePath(number, seriesFolders(ownProgramPath(), VANTO14_SERIES_RELATIVE_DIR, VANTO14_SERIES_DIR),
                          error);
}

namespace {

// The listing's lines, and whether any puzzle has a saved game in the folder.
std::string listingOf(const std::string& saveFolder, const std::vector<std::string>& folders, bool& anySaved) {
  std::string listing;
  anySaved = false;
  {
    // The built-in puzzle has no file to find or open, and its save, under a fixed name, is
    // already in the form progressOfSavedGame takes.
    const Puzzle& puzzle = builtInPuzzle();
    std::string bytes;
    const bool saved = readSaveFile(inFolder(saveFolder, kSaveFileName), bytes).ok();
    anySaved = anySaved || saved;
    listing +=
        listingLine(kFirstSeriesNumber, puzzle.text().date, saved ? progressOfSavedGame(puzzle, bytes) : "not started");
  }
  for (int number = kFirstSeriesNumber + 1; number <= kLastSeriesNumber; ++number) {
    std::string error;
    const std::string path = seriesPuzzlePath(number, folders, error);
    // An empty path gives an empty OpenedPuzzle, so a missing file and one that will not open
    // share the branch below, where the path tells them apart.
    const OpenedPuzzle opened = path.empty() ? OpenedPuzzle{} : openPuzzleFileToPlay(path);
    if (!opened.puzzle) {
      listing += listingLine(number, "", path.empty() ? "not installed" : "cannot be opened: " + opened.reason);
      // The save is not looked up without its puzzle, so a game saved for a puzzle that is not
      // installed does not set anySaved.
      continue;
    }
    const Puzzle& puzzle = *opened.puzzle;
    std::string text, bytes;
    const std::string save = findPuzzleSave(saveFolder, path, puzzle);
    // These saves are read as text and converted to the classic bytes first. One that cannot be
    // read or converted counts as no saved game and is listed as "not started".
    const bool saved = readSaveFile(save, text).ok() && classicBytesOf(puzzle, text, bytes);
    anySaved = anySaved || saved;
    listing += listingLine(number, puzzle.text().date, saved ? progressOfSavedGame(puzzle, bytes) : "not started");
  }
  return listing;
}

}  // namespace

std::string seriesListing(const std::string& saveFolder, const std::vector<std::string>& folders) {
  bool anySaved = false;
  return listingOf(saveFolder, folders, anySaved);
}

bool holdsSeriesGames(const std::string& saveFolder, const std::vector<std::string>& folders) {
  bool anySaved = false;
  // Builds the whole listing and drops the text, so the answer follows the same rules as the lines
  // shown.
  listingOf(saveFolder, folders, anySaved);
  return anySaved;
}

bool holdsSeriesGames(const std::string& saveFolder) {
  return holdsSeriesGames(saveFolder, seriesFolders(ownProgramPath(), VANTO14_SERIES_RELATIVE_DIR, VANTO14_SERIES_DIR));
}

std::string seriesListing(const std::string& saveFolder) {
  return seriesListing(saveFolder, seriesFolders(ownProgramPath(), VANTO14_SERIES_RELATIVE_DIR, VANTO14_SERIES_DIR));
}

}  // namespace vanto
