// Flood-fill benchmarks on the pictures the program fills (the black squares
// of the grid, the square a key erases, the title's band and leaf, the
// header's box) and on three synthetic ones (the blank grid area, the best
// case; a comb of 1-pixel teeth and scattered border pixels, the worst). Each
// row times the program's fills of its picture, called as the program calls
// them, in turns with three baselines that end on the same frame:
//   memset       the plainest store: one memset per run of painted pixels;
//   parent_span  the textbook parent-span fill (parent_span_fill.h) of the
//                same pixels;
//   scan_line    a plain scan-line fill of them (scan_line_fill.h).
// Every turn starts each from copies of the picture restored untimed, so a
// fill that repaints in its own colour (the erase) does its whole work each
// time. The row's time is the program's per picture, the median of the turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "baseline.h"
#include "fill_scenes.h"
#include "parent_span_fill.h"
#include "scan_line_fill.h"

namespace vanto::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Copies of a scene's picture for one of the three to work on, restored
// before each turn over the rows and columns the fills touch.
class Copies {
 public:
  Copies(const FillScene& scene, const std::vector<std::uint8_t>& picture, int count)
      : touched_(scene.touched), picture_(picture), copies_(std::size_t(count), picture) {}
  int count() const { return int(copies_.size()); }
  std::uint8_t* pixels(int i) { return copies_[std::size_t(i)].data(); }
  void restore() {
    const auto width = std::size_t(touched_.xmax - touched_.xmin + 1);
    for (auto& copy : copies_)
      for (int y = touched_.ymin; y <= touched_.ymax; ++y) {
        const std::size_t at = std::size_t(y) * kScreenWidth + std::size_t(touched_.xmin);
        std::memcpy(copy.data() + at, picture_.data() + at, width);
      }
  }

 private:
  Rect touched_;
  const std::vector<std::uint8_t>& picture_;
  std::vector<std::vector<std::uint8_t>> copies_;
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The program's fills on surfaces that hold the scene's screen.
class ProgramFills {
 public:
  ProgramFills(const FillScene& scene, int count) : scene_(scene) {
    for (int i = 0; i < count; ++i) surfaces_.push_back(std::make_unique<Surface>(*scene.before));
    block_.reserve(std::size_t(scene.touched.xmax - scene.touched.xmin + 1) *
                   std::size_t(scene.touched.ymax - scene.touched.ymin + 1));
    const auto pixels = scene.before->frame().pixels();
    for (int y = scene.touched.ymin; y <= scene.touched.ymax; ++y)
      for (int x = scene.touched.xmin; x <= scene.touched.xmax; ++x)
        block_.push_back(pixels[std::size_t(y) * kScreenWidth + std::size_t(x)]);
  }
  double turn() {
    for (auto& surface : surfaces_)
      surface->frame().setBlock(scene_.touched.xmin, scene_.touched.ymin, scene_.touched.xmax - scene_.touched.xmin + 1,
                                block_);
    const auto start = Clock::now();
    for (auto& surface : surfaces_) {
      scene_.fillAsTheProgram(*surface);
      benchmark::ClobberMemory();
    }
    return secondsSince(start) / double(surfaces_.size());
  }
  bool endsOnTheFilledFrame() const { return std::ranges::equal(surfaces_.front()->frame().pixels(), scene_.after); }

 private:
  const FillScene& scene_;
  std::vector<std::unique_ptr<Surface>> surfaces_;
  std::vector<std::uint8_t> block_;
};

// A turn of a textbook fill (ParentSpanFill, ScanLineFill) over the copies.
template <class Fill>
double textbookTurn(const FillScene& scene, Copies& copies, Fill& fill) {
  copies.restore();
  const auto start = Clock::now();
  for (int i = 0; i < copies.count(); ++i) {
    for (const FillCall& call : scene.calls)
      fill.run(copies.pixels(i),
               {call.viewport.xmin, call.viewport.ymin, call.viewport.xmax, call.viewport.ymax, kScreenWidth},
               call.seed.x, call.seed.y, call.paint, call.border);
    benchmark::ClobberMemory();
  }
  return secondsSince(start) / copies.count();
}

double memsetTurn(const FillScene& scene, Copies& copies) {
  copies.restore();
  const auto start = Clock::now();
  for (int i = 0; i < copies.count(); ++i) {
    std::uint8_t* pixels = copies.pixels(i);
    for (const PaintedRun& run : scene.runs) std::memset(pixels + run.offset, run.colour, run.length);
    benchmark::ClobberMemory();
  }
  return secondsSince(start) / copies.count();
}

// Enough copies that a turn of the program's fills takes some microseconds,
// and enough turns for about a fifth of a second in all.
constexpr double kTurnSeconds = 5e-6, kRowSeconds = 0.2;
constexpr int kMostCopies = 64, kFewestTurns = 15, kMostTurns = 4001;

void benchmarkScene(benchmark::State& state, const FillScene& scene) {
  if (!scene.mismatch.empty()) {
    state.SkipWithError(scene.mismatch.c_str());
    for (auto _ : state) {
    }
    return;
  }
  ProgramFills once(scene, 1);
  once.turn();
  const double single = once.turn();
  const int count = std::clamp(int(kTurnSeconds / std::max(single, 1e-9)) + 1, 1, kMostCopies);

  ProgramFills program(scene, count);
  const std::vector<std::uint8_t> start(scene.before->frame().pixels().begin(), scene.before->frame().pixels().end());
  Copies forMemset(scene, start, count), forParentSpan(scene, scene.textbookBefore, count),
      forScanLine(scene, scene.textbookBefore, count);
  ParentSpanFill parentSpan;
  ScanLineFill scanLine;
  const Timed fill{"fill", [&] { return program.turn(); }};
  const std::vector<Timed> baselines = {
      {"memset", [&] { return memsetTurn(scene, forMemset); }},
      {"parent_span", [&] { return textbookTurn(scene, forParentSpan, parentSpan); }},
      {"scan_line", [&] { return textbookTurn(scene, forScanLine, scanLine); }},
  };
  double turnSeconds = fill.turn();
  for (const Timed& baseline : baselines) turnSeconds += baseline.turn();
  const int turns = std::clamp(int(kRowSeconds / (turnSeconds * count)), kFewestTurns, kMostTurns);
  timeInTurns(state, fill, baselines, turns);
  if (!program.endsOnTheFilledFrame()) state.SkipWithError("the program's fill ends on another frame");
  state.SetLabel(scene.name);
  state.counters["pixels"] = double(scene.paintedPixels);
  state.counters["runs"] = double(scene.runs.size());
}

template <FillScene (*make)()>
void BM_Scene(benchmark::State& state) {
  static const FillScene scene = [] {
    FillScene s = make();
    s.complete();
    return s;
  }();
  benchmarkScene(state, scene);
}

#define VANTO_FILL_BENCHMARK(name, make)                        \
  void name(benchmark::State& state) { BM_Scene<make>(state); } \
  BENCHMARK(name)->UseManualTime()->Iterations(1)->Unit(benchmark::kNanosecond)

VANTO_FILL_BENCHMARK(BM_FillBlackSquares, blackSquaresScene);
VANTO_FILL_BENCHMARK(BM_FillErasedSquare, erasedSquareScene);
VANTO_FILL_BENCHMARK(BM_FillTitleBand, titleBandScene);
VANTO_FILL_BENCHMARK(BM_FillTitleLeaf, titleLeafScene);
VANTO_FILL_BENCHMARK(BM_FillHeaderBox, headerBoxScene);
VANTO_FILL_BENCHMARK(BM_SyntheticFillBlankGridArea, blankGridAreaScene);
VANTO_FILL_BENCHMARK(BM_SyntheticFillComb, combScene);
VANTO_FILL_BENCHMARK(BM_SyntheticFillScattered, scatteredScene);

}  // namespace
}  // namespace vanto::bench
