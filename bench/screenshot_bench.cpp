// Encoding a screenshot (the README's pictures, read back to their colour
// numbers) at the program's zlib level against level 6, zlib's own default.
// Each row gives the file's size at both levels as `bytes` and `level_6_bytes`.
#include <benchmark/benchmark.h>

#include <string>

#include "baseline.h"
#include "hosts/screenshots/screenshot.h"

namespace vanto::bench {
namespace {

constexpr int kZlibDefaultLevel = 6;

void encodeScreen(benchmark::State& state, const std::string& path) {
  IndexedImage image;
  if (!readIndexedPng(path, image).ok()) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  std::string problem;
  const std::size_t bytes = encodeIndexedPng(image, problem).size();
  const std::size_t defaultBytes = encodeIndexedPng(image, problem, kZlibDefaultLevel).size();
  if (bytes == 0 || defaultBytes == 0) {
    state.SkipWithError(problem.c_str());
    return;
  }
  runAgainst(
      state, "level 6", [&] { benchmark::DoNotOptimize(encodeIndexedPng(image, problem)); },
      [&] { benchmark::DoNotOptimize(encodeIndexedPng(image, problem, kZlibDefaultLevel)); });
  state.counters["bytes"] = double(bytes);
  state.counters["level_6_bytes"] = double(defaultBytes);
}

const bool kRegistered = [] {
  for (const char* name : {"title", "play", "play-15x15", "play-21x21"}) {
    benchmark::RegisterBenchmark((std::string("BM_Screenshot/") + name).c_str(), encodeScreen,
                                 std::string(VANTO14_SOURCE_DIR) + "/docs/" + name + ".png")
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace vanto::bench
