// Flood-fill benchmarks on four pictures: the largest fill of the program (the
// grey grid area), one grid square as the letter-erasing fill does it, a comb
// of 1-pixel bars (the worst case of short runs) and an area strewn with
// border pixels. Each picture is filled three ways in benchmarks side by side:
// by the program's fill (BM_Fill...), by the classic parent-span fill
// (BM_ParentSpan...) and by plain stores of the same pixels (BM_Memset...);
// the first two also report their ratio to the plain stores. Paint colours
// alternate so that every fill does the whole of its work.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "baseline.h"
#include "parent_span_fill.h"
#include "platform/surface.h"

namespace vanto {
namespace {

constexpr int kGridTop = 59;
constexpr std::size_t kScreenPixels = std::size_t(kScreenWidth) * kScreenHeight;

// A picture on a surface whose viewport the fill stays in, with a copy of its
// pixels for the fills and stores that do not go through the surface.
struct FillPicture {
  ErrorChannel errors;
  std::unique_ptr<Surface> surface = std::make_unique<Surface>(errors);
  Pixel seed;
  std::vector<std::uint8_t> copy;
  std::vector<std::uint32_t> painted;  // the offsets a fill paints, in memory order

  FillPicture(int top, Pixel seedPixel) : seed(seedPixel) {
    surface->setViewport(0, top, kScreenWidth - 1, kScreenHeight - 1, 7);
  }
  // Takes the copy and finds the painted pixels by a trial fill.
  void finish() {
    const auto pixels = surface->frame().pixels();
    copy.assign(pixels.begin(), pixels.end());
    surface->fillFrom(seed, 4, 0);
    for (std::uint32_t i = 0; i < kScreenPixels; ++i)
      if (pixels[i] != copy[i]) painted.push_back(i);
    surface->fillFrom(seed, 7, 0);
  }
  bench::FillBounds bounds() const {
    const auto& view = surface->viewport();
    return {view.xmin, view.ymin, view.xmax, view.ymax, kScreenWidth};
  }
};

// Plain stores of the painted pixels, one per pixel.
auto storeEach(FillPicture& picture) {
  return [&picture, paint = std::uint8_t{1}]() mutable {
    std::uint8_t* pixels = picture.copy.data();
    for (const std::uint32_t offset : picture.painted) pixels[offset] = paint;
    paint ^= 3;
  };
}

// Whole rows of a rectangle, one memset a row.
auto memsetRows(FillPicture& picture, int left, int top, int width, int height) {
  return [&picture, left, top, width, height, paint = 1]() mutable {
    std::uint8_t* corner = picture.copy.data() + top * kScreenWidth + left;
    for (int row = 0; row < height; ++row)
      std::memset(corner + row * kScreenWidth, paint, static_cast<std::size_t>(width));
    paint ^= 3;
  };
}

template <class Baseline>
void benchmarkFill(benchmark::State& state, FillPicture& picture, const std::string& baselineName, Baseline baseline) {
  int paint = 1;
  bench::runAgainst(
      state, baselineName,
      [&] {
        picture.surface->fillFrom(picture.seed, paint, 0);
        paint ^= 3;  // 1, 2, 1, ...
      },
      baseline);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * picture.painted.size()));
  state.counters["queue_peak"] = static_cast<double>(picture.surface->lastFillQueuePeak());
}

template <class Baseline>
void benchmarkParentSpan(benchmark::State& state, FillPicture& picture, const std::string& baselineName,
                         Baseline baseline) {
  bench::ParentSpanFill fill;
  std::vector<std::uint8_t> pixels = picture.copy;
  std::uint8_t paint = 1;
  bench::runAgainst(
      state, baselineName,
      [&] {
        fill.run(pixels.data(), picture.bounds(), picture.seed.x, picture.seed.y, paint, 0);
        paint ^= 3;
      },
      baseline);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * picture.painted.size()));
}

template <class Baseline>
void benchmarkBaseline(benchmark::State& state, FillPicture& picture, Baseline baseline) {
  for (auto _ : state) {
    baseline();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * picture.painted.size()));
}

// The whole grid area, with a border colour that does not occur in it.
FillPicture& gridArea() {
  static FillPicture picture = [] {
    FillPicture p(kGridTop, {320, 269});
    p.finish();
    return p;
  }();
  return picture;
}
auto gridAreaStores() { return memsetRows(gridArea(), 0, kGridTop, kScreenWidth, kScreenHeight - kGridTop); }

void BM_FillGridArea(benchmark::State& state) { benchmarkFill(state, gridArea(), "memset", gridAreaStores()); }
void BM_ParentSpanGridArea(benchmark::State& state) {
  benchmarkParentSpan(state, gridArea(), "memset", gridAreaStores());
}
void BM_MemsetGridArea(benchmark::State& state) { benchmarkBaseline(state, gridArea(), gridAreaStores()); }
BENCHMARK(BM_FillGridArea);
BENCHMARK(BM_ParentSpanGridArea);
BENCHMARK(BM_MemsetGridArea);

// One square of the grid: black lines 24 pixels apart around 23x23 grey pixels.
constexpr int kSquareLeft = 21 + 24 * 6, kSquareTop = 60 + 24 * 6, kSquareInside = 23;
FillPicture& square() {
  static FillPicture picture = [] {
    FillPicture p(kGridTop, {kSquareLeft + 2, kSquareTop + 20});
    Surface& surface = *p.surface;
    surface.lineBetween({kSquareLeft, kSquareTop}, {kSquareLeft + 24, kSquareTop}, 0);
    surface.lineBetween({kSquareLeft, kSquareTop + 24}, {kSquareLeft + 24, kSquareTop + 24}, 0);
    surface.lineBetween({kSquareLeft, kSquareTop}, {kSquareLeft, kSquareTop + 24}, 0);
    surface.lineBetween({kSquareLeft + 24, kSquareTop}, {kSquareLeft + 24, kSquareTop + 24}, 0);
    p.finish();
    return p;
  }();
  return picture;
}
auto squareStores() { return memsetRows(square(), kSquareLeft + 1, kSquareTop + 1, kSquareInside, kSquareInside); }

void BM_FillSquare(benchmark::State& state) { benchmarkFill(state, square(), "memset", squareStores()); }
void BM_ParentSpanSquare(benchmark::State& state) { benchmarkParentSpan(state, square(), "memset", squareStores()); }
void BM_MemsetSquare(benchmark::State& state) { benchmarkBaseline(state, square(), squareStores()); }
BENCHMARK(BM_FillSquare);
BENCHMARK(BM_ParentSpanSquare);
BENCHMARK(BM_MemsetSquare);

// The grid area cut into 1-pixel teeth by black lines in every odd column,
// joined only by the area's top row: every run but one is a single pixel.
FillPicture& comb() {
  static FillPicture picture = [] {
    FillPicture p(kGridTop, {0, 400});
    for (int x = 1; x < kScreenWidth; x += 2) p.surface->lineBetween({x, kGridTop + 1}, {x, kScreenHeight - 1}, 0);
    p.finish();
    return p;
  }();
  return picture;
}

void BM_FillComb(benchmark::State& state) { benchmarkFill(state, comb(), "a store per pixel", storeEach(comb())); }
void BM_ParentSpanComb(benchmark::State& state) {
  benchmarkParentSpan(state, comb(), "a store per pixel", storeEach(comb()));
}
// The comb's pixels, one store each (the name stays from when this was a
// memset of the whole area).
void BM_MemsetComb(benchmark::State& state) { benchmarkBaseline(state, comb(), storeEach(comb())); }
BENCHMARK(BM_FillComb);
BENCHMARK(BM_ParentSpanComb);
BENCHMARK(BM_MemsetComb);

// 35 % of a 640x420 area set to the border colour at random (seeded, so every
// run fills the same picture): a maze of short runs in every direction.
constexpr int kScatteredTop = kScreenHeight - 420;
FillPicture& scattered() {
  static FillPicture picture = [] {
    FillPicture p(kScatteredTop, {320, 270});
    std::mt19937 random(1995);
    for (int y = kScatteredTop; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (random() % 100 < 35) p.surface->plot(PointSpec::at(x, y - kScatteredTop), 0);
    p.surface->plot(PointSpec::at(p.seed.x, p.seed.y - kScatteredTop), 7);
    p.finish();
    return p;
  }();
  return picture;
}

void BM_FillScattered(benchmark::State& state) {
  benchmarkFill(state, scattered(), "a store per pixel", storeEach(scattered()));
}
void BM_ParentSpanScattered(benchmark::State& state) {
  benchmarkParentSpan(state, scattered(), "a store per pixel", storeEach(scattered()));
}
void BM_StoreScattered(benchmark::State& state) { benchmarkBaseline(state, scattered(), storeEach(scattered())); }
BENCHMARK(BM_FillScattered);
BENCHMARK(BM_ParentSpanScattered);
BENCHMARK(BM_StoreScattered);

}  // namespace
}  // namespace vanto
