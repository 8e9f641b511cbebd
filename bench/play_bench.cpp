// The work behind one key press during play: an arrow move (mark, next
// square, both clue lines), overtyping a letter (fill, mark, glyph), the
// Spacebar on an empty square, and the whole play screen. No plainer code does
// the same work to time them against, so each row gives its time as a share
// of one 60 Hz frame (16.67 ms), `share_of_60Hz_frame`: a fixed figure, not a
// baseline timed in the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "art/cursor_mark.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "flow/program.h"
#include "play_screen.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

// Runs the work under the benchmark's timing and reports its time per
// iteration as a share of one 60 Hz frame.
template <class Work>
void measureAgainstFrame(benchmark::State& state, Work work) {
  constexpr double kFrameSeconds = 1.0 / 60;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    work();
    benchmark::ClobberMemory();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["share_of_60Hz_frame"] =
      seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) / kFrameSeconds;
}

struct BenchProgram {
  BenchProgram() { bench::bringToPlay(*console, *program); }
  std::unique_ptr<Console> console = std::make_unique<Console>();
  std::unique_ptr<Program> program = std::make_unique<Program>(*console, builtInPuzzle(), puzzle14::kLook);
};

void BM_ArrowMove(benchmark::State& state) {
  BenchProgram bench;
  Program& program = *bench.program;
  measureAgainstFrame(state, [&] {
    eraseCursorMark(program.state, program.puzzle, bench.console->surface());
    moveRight(program);
  });
}
BENCHMARK(BM_ArrowMove);

void BM_OvertypeLetter(benchmark::State& state) {
  BenchProgram bench;
  const CellEntry letters[] = {CellEntry::of('W'), CellEntry::of('M')};
  int next = 0;
  typeLetter(*bench.program, CellEntry::of('B'));
  measureAgainstFrame(state, [&] { typeLetter(*bench.program, letters[next ^= 1]); });
}
BENCHMARK(BM_OvertypeLetter);

void BM_EraseSquare(benchmark::State& state) {
  BenchProgram bench;
  measureAgainstFrame(state, [&] { eraseSquare(*bench.program); });
}
BENCHMARK(BM_EraseSquare);

void BM_BuildMainScreen(benchmark::State& state) {
  BenchProgram bench;
  measureAgainstFrame(state, [&] {
    bench.console->screen.setDisplayMode(DisplayMode::graphics);
    buildMainScreen(*bench.program);
  });
}
BENCHMARK(BM_BuildMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vanto
