// Line, drawing-string and text benchmarks, each beside a memset of as many
// pixels as it sets.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawstring.h"
#include "platform/screen.h"

namespace vanto {
namespace {

struct BenchScreen {
  ErrorChannel errors;
  std::unique_ptr<Screen> screen = std::make_unique<Screen>(errors);
  Surface& surface = screen->surface;
};

void memsetPixels(benchmark::State& state, std::size_t pixels) {
  std::vector<std::uint8_t> frame(std::size_t(kScreenWidth) * kScreenHeight);  // a frame of the surface's size
  std::uint8_t* target = frame.data() + 100 * kScreenWidth;
  int colour = 1;
  for (auto _ : state) {
    std::memset(target, colour, pixels);
    colour ^= 3;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
}

void BM_DrawLineFullWidth(benchmark::State& state) {
  BenchScreen bench;
  int colour = 1;
  for (auto _ : state) {
    bench.surface.drawLine(PointSpec::at(0, 240), PointSpec::at(639, 240), colour);
    colour ^= 3;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kScreenWidth));
}
BENCHMARK(BM_DrawLineFullWidth);

// Across the screen and down the grid area: 640 pixels in 421 rows.
void BM_DrawLineFullWidthSloped(benchmark::State& state) {
  BenchScreen bench;
  int colour = 1;
  for (auto _ : state) {
    bench.surface.drawLine(PointSpec::at(0, 59), PointSpec::at(639, 479), colour);
    colour ^= 3;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kScreenWidth));
}
BENCHMARK(BM_DrawLineFullWidthSloped);

void BM_MemsetLineFullWidth(benchmark::State& state) { memsetPixels(state, kScreenWidth); }
BENCHMARK(BM_MemsetLineFullWidth);

// A 300-byte string with rotation and scale, like the title artwork: the
// rotation is set once, then the string draws a closed star of strokes.
std::string rotatedString() {
  std::string commands = "ta17s6";
  const char* strokes[] = {"r12", "e9", "u12", "h9", "l12", "g9", "d12", "f9", "br3", "nu8", "nd8"};
  for (int i = 0; commands.size() + 4 <= 300; ++i) commands += strokes[i % std::size(strokes)];
  while (commands.size() < 300) commands += "bl0";
  commands.resize(300);
  return commands;
}

std::size_t pixelsDrawnBy(const std::string& commands) {
  BenchScreen bench;
  bench.surface.plot(PointSpec::at(320, 240), 0);
  drawString(bench.surface, "c1" + commands);
  std::size_t drawn = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
    drawn += bench.surface.pixel(i % kScreenWidth, i / kScreenWidth) != 0;
  return drawn;
}

void BM_DrawString300(benchmark::State& state) {
  BenchScreen bench;
  const std::string commands = rotatedString();
  const std::string colours[] = {"c1", "c2"};
  int which = 0;
  for (auto _ : state) {
    bench.surface.plot(PointSpec::at(320, 240), 0);  // the pen back to its start
    drawString(bench.surface, colours[which]);
    drawString(bench.surface, commands);
    which ^= 1;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * commands.size()));
  state.counters["pixels"] = static_cast<double>(pixelsDrawnBy(commands));
  state.counters["errors"] = bench.errors.raisedCount();
}
BENCHMARK(BM_DrawString300);

void BM_MemsetDrawString300(benchmark::State& state) { memsetPixels(state, pixelsDrawnBy(rotatedString())); }
BENCHMARK(BM_MemsetDrawString300);

// A full 80-column row of text: 80 cells of 8x16 pixels.
void BM_PrintRow80(benchmark::State& state) {
  BenchScreen bench;
  std::string row;
  for (int i = 0; i < kColumns; ++i) row += static_cast<char>('A' + i % 26);
  int colour = 14;
  for (auto _ : state) {
    bench.screen->text.locate(5, 1);
    bench.screen->text.setTextColour(colour);
    bench.screen->text.printText(row);
    colour ^= 14 ^ 15;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kColumns * 8 * 16));
  state.counters["errors"] = bench.errors.raisedCount();
}
BENCHMARK(BM_PrintRow80);

void BM_MemsetPrintRow80(benchmark::State& state) { memsetPixels(state, kColumns * 8 * 16); }
BENCHMARK(BM_MemsetPrintRow80);

}  // namespace
}  // namespace vanto
