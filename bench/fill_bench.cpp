// Flood-fill benchmarks, each beside a memset of the same pixels so the
// ratio can be read off: the largest fill of the program (the grey grid area),
// one grid square as the letter-erasing fill does it, and a comb of 1-pixel
// bars, the worst case of short runs. Paint colours alternate so that every
// fill does the whole of its work.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "platform/surface.h"

namespace vanto {
namespace {

constexpr int kGridTop = 59;
constexpr int kGridRows = kScreenHeight - kGridTop;  // 421
constexpr std::size_t kGridPixels = std::size_t(kScreenWidth) * kGridRows;

struct GridScreen {
  ErrorChannel errors;
  std::unique_ptr<Surface> surface = std::make_unique<Surface>(errors);
  GridScreen() { surface->setViewport(0, kGridTop, kScreenWidth - 1, kScreenHeight - 1, 7); }
};

void reportFill(benchmark::State& state, const Surface& surface, std::size_t pixels) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
  state.counters["queue_peak"] = static_cast<double>(surface.lastFillQueuePeak());
}

// The whole grid area, with a border colour that does not occur in it.
void BM_FillGridArea(benchmark::State& state) {
  GridScreen screen;
  int paint = 1;
  for (auto _ : state) {
    screen.surface->fillFrom({320, 269}, paint, 0);
    paint ^= 3;  // 1, 2, 1, ...
    benchmark::ClobberMemory();
  }
  reportFill(state, *screen.surface, kGridPixels);
}
BENCHMARK(BM_FillGridArea);

// The baseline: one memset of the grid area's rows, alternating colours as the
// fills do.
void memsetGridArea(benchmark::State& state) {
  GridScreen screen;
  std::uint8_t* area = screen.surface->pixelsForWriting() + kGridTop * kScreenWidth;
  int paint = 1;
  for (auto _ : state) {
    std::memset(area, paint, kGridPixels);
    paint ^= 3;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kGridPixels));
}

void BM_MemsetGridArea(benchmark::State& state) { memsetGridArea(state); }
BENCHMARK(BM_MemsetGridArea);

// One square of the grid: black lines 24 pixels apart around 23x23 grey pixels.
constexpr int kSquareLeft = 21 + 24 * 6, kSquareTop = 60 + 24 * 6, kSquareInside = 23;

void BM_FillSquare(benchmark::State& state) {
  GridScreen screen;
  Surface& surface = *screen.surface;
  surface.lineBetween({kSquareLeft, kSquareTop}, {kSquareLeft + 24, kSquareTop}, 0);
  surface.lineBetween({kSquareLeft, kSquareTop + 24}, {kSquareLeft + 24, kSquareTop + 24}, 0);
  surface.lineBetween({kSquareLeft, kSquareTop}, {kSquareLeft, kSquareTop + 24}, 0);
  surface.lineBetween({kSquareLeft + 24, kSquareTop}, {kSquareLeft + 24, kSquareTop + 24}, 0);
  int paint = 7;
  for (auto _ : state) {
    surface.fillFrom({kSquareLeft + 2, kSquareTop + 20}, paint, 0);
    paint ^= 7 ^ 14;  // grey, yellow, grey, ...
    benchmark::ClobberMemory();
  }
  reportFill(state, surface, kSquareInside * kSquareInside);
}
BENCHMARK(BM_FillSquare);

void BM_MemsetSquare(benchmark::State& state) {
  GridScreen screen;
  std::uint8_t* corner = screen.surface->pixelsForWriting() + (kSquareTop + 1) * kScreenWidth + kSquareLeft + 1;
  int paint = 7;
  for (auto _ : state) {
    for (int row = 0; row < kSquareInside; ++row) std::memset(corner + row * kScreenWidth, paint, kSquareInside);
    paint ^= 7 ^ 14;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSquareInside * kSquareInside));
}
BENCHMARK(BM_MemsetSquare);

// The grid area cut into 1-pixel teeth by black lines in every odd column,
// joined only by the area's top row: every run but one is a single pixel.
constexpr std::size_t kCombPixels = kScreenWidth + (kScreenWidth / 2) * (kGridRows - 1);

void BM_FillComb(benchmark::State& state) {
  GridScreen screen;
  Surface& surface = *screen.surface;
  for (int x = 1; x < kScreenWidth; x += 2) surface.lineBetween({x, kGridTop + 1}, {x, kScreenHeight - 1}, 0);
  int paint = 1;
  for (auto _ : state) {
    surface.fillFrom({0, 400}, paint, 0);
    paint ^= 3;
    benchmark::ClobberMemory();
  }
  reportFill(state, surface, kCombPixels);
}
BENCHMARK(BM_FillComb);

// The same rows as the comb, in one memset.
void BM_MemsetComb(benchmark::State& state) { memsetGridArea(state); }
BENCHMARK(BM_MemsetComb);

}  // namespace
}  // namespace vanto
