// A yardstick for the fill benchmarks: an ordinary scan-line fill that looks
// at one pixel at a time, run on the same grid area and comb. Its figures put
// the word-wide fill's ratios to memset in proportion.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/surface.h"

namespace vanto {
namespace {

constexpr int kTop = 59;

// Fills the 4-connected region of non-border pixels around the seed within
// rows top..479 of the whole width; pixels of the paint colour count as done.
void scalarFill(std::uint8_t* pixels, int seedX, int seedY, std::uint8_t paint, std::uint8_t border) {
  struct Seed {
    int x, y;
  };
  static std::vector<Seed> stack;
  stack.clear();
  stack.push_back({seedX, seedY});
  const auto open = [&](int x, int y) {
    const std::uint8_t p = pixels[y * kScreenWidth + x];
    return p != border && p != paint;
  };
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    while (right < kScreenWidth - 1 && open(right + 1, seed.y)) ++right;
    for (int x = left; x <= right; ++x) pixels[seed.y * kScreenWidth + x] = paint;
    for (int y : {seed.y - 1, seed.y + 1}) {
      if (y < kTop || y >= kScreenHeight) continue;
      for (int x = left; x <= right; ++x) {
        if (!open(x, y)) continue;
        stack.push_back({x, y});
        while (x < right && open(x + 1, y)) ++x;
      }
    }
  }
}

struct GridScreen {
  ErrorChannel errors;
  std::unique_ptr<Surface> surface = std::make_unique<Surface>(errors);
  std::vector<std::uint8_t> pixels;  // the picture, copied out for the fill to work on
  GridScreen() { surface->setViewport(0, kTop, kScreenWidth - 1, kScreenHeight - 1, 7); }
  std::uint8_t* copy() {
    const auto frame = surface->frame().pixels();
    pixels.assign(frame.begin(), frame.end());
    return pixels.data();
  }
};

void BM_ScalarFillGridArea(benchmark::State& state) {
  GridScreen screen;
  std::uint8_t* pixels = screen.copy();
  std::uint8_t paint = 1;
  for (auto _ : state) {
    scalarFill(pixels, 320, 269, paint, 0);
    paint ^= 3;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kScreenWidth * (kScreenHeight - kTop)));
}
BENCHMARK(BM_ScalarFillGridArea);

void BM_ScalarFillComb(benchmark::State& state) {
  GridScreen screen;
  for (int x = 1; x < kScreenWidth; x += 2) screen.surface->lineBetween({x, kTop + 1}, {x, kScreenHeight - 1}, 0);
  std::uint8_t* pixels = screen.copy();
  std::uint8_t paint = 1;
  for (auto _ : state) {
    scalarFill(pixels, 0, 400, paint, 0);
    paint ^= 3;
    benchmark::ClobberMemory();
  }
  const std::int64_t painted = kScreenWidth + (kScreenWidth / 2) * (kScreenHeight - kTop - 1);
  state.SetBytesProcessed(state.iterations() * painted);
}
BENCHMARK(BM_ScalarFillComb);

}  // namespace
}  // namespace vanto
