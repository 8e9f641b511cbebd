// Opening each test puzzle (reading the file, finding its format, reading it
// and making the puzzle) against only reading the file's bytes; a scrambled
// 21x21 among them, whose key is not looked for at open. The key is looked
// for once, when a full grid is first checked: that row weighs the check of
// a scrambled grid against the check of the same grid unscrambled.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "baseline.h"
#include "formats/private/puz_scramble.h"
#include "hosts/formats/export_file.h"
#include "puzzle/completion.h"

namespace vanto::bench {
namespace {

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string bytesOf(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
    std::fclose(file);
  }
  return bytes;
}

void openFile(benchmark::State& state, const std::string& path) {
  runAgainst(
      state, "reading the bytes",
      [&] {
        // A puzzle that fails to open marks its benchmark as an error with the reason, so a quick
        // failure cannot pass for a fast time.
        OpenedPuzzle opened = openPuzzleFile(path);
        if (!opened.puzzle) state.SkipWithError(opened.reason.c_str());
        benchmark::DoNotOptimize(opened);
      },
      [&] { benchmark::DoNotOptimize(bytesOf(path)); });
}

// The large test puzzle with its letters scrambled, as a .puz file.
Puzzle scrambledLarge(const Puzzle& plain) {
  PuzzleDraft draft = draftOf(plain);
  std::string letters;
  for (int column = 0; column < draft.width; ++column) {
    for (int row = 0; row < draft.height; ++row) {
      const PuzzleSquare& square = draft.squares[static_cast<std::size_t>(row * draft.width + column)];
      if (!square.block) letters += square.solution[0];
    }
  }
  const std::string scrambled = scrambledLetters(letters, 2741);
  std::size_t next = 0;
  for (int column = 0; column < draft.width; ++column) {
    for (int row = 0; row < draft.height; ++row) {
      PuzzleSquare& square = draft.squares[static_cast<std::size_t>(row * draft.width + column)];
      if (square.block) continue;
      if (square.solution.size() == 1) square.solution = std::string(1, scrambled[next]);
      ++next;
    }
  }
  draft.solutionLocked = true;
  draft.lockedLetterSum = letterChecksum(letters);
  return *Puzzle::make(draft).puzzle;
}

GameState solvedState(const Puzzle& plain) {
  GameState state(plain.whiteSquares());
  for (int cell = 1; cell <= plain.whiteSquares(); ++cell)
    state.cellEntries[cell] = CellEntry::ofLetters(plain.square(plain.rowOf(cell), plain.columnOf(cell)).solution);
  return state;
}

void checkScrambledGrid(benchmark::State& state, const Puzzle& plain) {
  const Puzzle locked = scrambledLarge(plain);
  const GameState solved = solvedState(plain);
  runAgainst(
      state, "checking it unscrambled",
      [&] {
        Puzzle fresh = locked;  // its key not yet found
        benchmark::DoNotOptimize(fresh);
        if (!gridSolved(fresh, solved)) state.SkipWithError("the scrambled grid does not check");
      },
      [&] {
        Puzzle fresh = plain;
        benchmark::DoNotOptimize(fresh);
        benchmark::DoNotOptimize(gridSolved(fresh, solved));
      });
}

const bool kRegistered = [] {
  const std::filesystem::path folder = std::filesystem::path(VANTO14_SOURCE_DIR) / "tests/data/puzzles";
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() != ".py") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  const OpenedPuzzle large = openPuzzleFile((folder / "grand-stroll.puz").string());
  if (large.puzzle) {
    const std::filesystem::path scrambled =
        std::filesystem::temp_directory_path() / "vanto14-bench-scrambled-21x21.puz";
    if (std::FILE* file = std::fopen(scrambled.c_str(), "wb")) {
      const std::string bytes = puzFile(scrambledLarge(*large.puzzle));
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
      files.push_back(scrambled);
    }
    benchmark::RegisterBenchmark("BM_CheckFullGrid/scrambled-21x21", checkScrambledGrid, *large.puzzle)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const std::filesystem::path& file : files) {
    benchmark::RegisterBenchmark(("BM_Open/" + file.filename().string()).c_str(), openFile, file.string())
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace vanto::bench
