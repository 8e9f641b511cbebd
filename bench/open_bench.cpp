// Opening each test puzzle (reading the file, finding its format, reading it
// and making the puzzle) against only reading the file's bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "baseline.h"
#include "hosts/formats/export_file.h"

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

// Initialising this constant registers the benchmarks before main runs; its value carries nothing.
const bool kRegistered = [] {
  const std::filesystem::path folder = std::filesystem::path(VANTO14_SOURCE_DIR) / "tests/data/puzzles";
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // Given the error code, a missing folder yields an empty range instead of an exception, and no
  // benchmark is registered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() != ".py") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the benchmarks in the same order from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    benchmark::RegisterBenchmark(("BM_Open/" + file.filename().string()).c_str(), openFile, file.string())
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace vanto::bench
