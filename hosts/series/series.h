// The weekly series the program brings with it: Puzzle #14, built in, and the
// weeks after it as ipuz files installed with the game (data/puzzles). Finding
// their files, and the listing of the series with each puzzle's progress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The series runs from kFirstSeriesNumber (the built-in puzzle) to
// kLastSeriesNumber (hosts/game/series_numbers.h).
namespace vanto {

// "puzzle-15.ipuz"
std::string seriesFileName(int number);

// Where the series' files are looked for, in order, as the modules are: the
// folder "puzzles" beside the program (the build tree), the install folder
// relative to the program, then the install folder configured.
std::vector<std::string> seriesFolders(std::string_view programPath, std::string_view relativeInstallFolder,
                                       std::string_view installFolder);

// The file of Puzzle #N (not the built-in one) in the first of the folders
// that holds it; empty, with error set to one line, when none does.
std::string seriesPuzzlePath(int number, const std::vector<std::string>& folders, std::string& error);
// The same in the folders of this program.
std::string seriesPuzzlePath(int number, std::string& error);

// One line a puzzle: its number, its date and how far its saved game in the
// save folder has got ("not started", "37 of 125 squares", "solved").
std::string seriesListing(const std::string& saveFolder, const std::vector<std::string>& folders);
std::string seriesListing(const std::string& saveFolder);

// Whether the save folder holds a saved game of any puzzle of the series
// (what --list without --save-dir asks of the current folder).
bool holdsSeriesGames(const std::string& saveFolder, const std::vector<std::string>& folders);
bool holdsSeriesGames(const std::string& saveFolder);

}  // namespace vanto
