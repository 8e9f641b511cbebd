// The work behind one key press during play: an arrow move (mark, next
// square, both clue lines), overtyping a letter (fill, mark, glyph), the
// Spacebar, and the whole play screen. A key must feel instant, so these are
// measured against a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "flow/key_loop.h"
#include "flow/program.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

struct BenchProgram {
  BenchProgram() {
    console->screen.setDisplayMode(DisplayMode::graphics);
    fillClueBook(program->clueBook);
    fillLetterGlyphs(program->letterGlyphs);
    buildMainScreen(*program);
    program->state.cluesFollowCursor = 1;
    placeCursor(program->state, program->clueBook, console->screen);
    drawCursorMark(program->state, console->surface());
  }
  std::unique_ptr<Console> console = std::make_unique<Console>();
  std::unique_ptr<Program> program = std::make_unique<Program>(*console);
};

void BM_ArrowMove(benchmark::State& state) {
  BenchProgram bench;
  GameState& game = bench.program->state;
  for (auto _ : state) {
    eraseCursorMark(game, bench.console->surface());
    moveRight(game, bench.program->clueBook, bench.console->screen);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ArrowMove);

void BM_OvertypeLetter(benchmark::State& state) {
  BenchProgram bench;
  const CellEntry letters[] = {CellEntry::of('W'), CellEntry::of('M')};
  int next = 0;
  typeLetter(*bench.program, CellEntry::of('B'));
  for (auto _ : state) {
    typeLetter(*bench.program, letters[next ^= 1]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OvertypeLetter);

void BM_EraseSquare(benchmark::State& state) {
  BenchProgram bench;
  for (auto _ : state) {
    eraseSquare(*bench.program);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EraseSquare);

void BM_BuildMainScreen(benchmark::State& state) {
  BenchProgram bench;
  for (auto _ : state) {
    bench.console->screen.setDisplayMode(DisplayMode::graphics);
    buildMainScreen(*bench.program);
    benchmark::ClobberMemory();
  }
  state.SetLabel("whole play screen");
}
BENCHMARK(BM_BuildMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vanto
