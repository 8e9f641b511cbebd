// The solver's tools on a 21x21 (the test puzzle grand-stroll), each against
// the plainest code that draws the same pixels: a loop over the squares that
// wipes and draws each letter itself, and the notice printed row by row.
// Every tool must answer within one 60 Hz frame (16.67 ms); the row's time is
// the tool's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/cursor_mark.h"
#include "art/side_panel.h"
#include "baseline.h"
#include "flow/clue_list.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "flow/program.h"
#include "flow/tool_edits.h"
#include "flow/tool_notices.h"
#include "flow/tool_squares.h"
#include "flow/tools.h"
#include "hosts/formats/export_file.h"
#include "platform/text_rows.h"
#include "play_screen.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

using bench::runAgainst;

const Puzzle* largePuzzle() {
  static const OpenedPuzzle opened = openPuzzleFile(
      (std::filesystem::path(VANTO14_SOURCE_DIR) / "tests" / "data" / "puzzles" / "grand-stroll.ipuz").string());
  return opened.puzzle ? &*opened.puzzle : nullptr;
}

// A key source that answers every wait with Esc: the clue list shown and left.
class EscapeKeys : public KeySource {
 public:
  void deliverPending(Keyboard&) override {}
  void deliverAtLeastOne(Keyboard& keyboard) override { keyboard.press({.key = Key::escape}); }
};

struct ToolBench {
  explicit ToolBench(const Puzzle& puzzle) : program(std::make_unique<Program>(*console, puzzle, kLaidOutLook)) {
    console->keyboard.connect(&keys);
    bench::bringToPlay(*console, *program);
    program->tools.used = true;
  }
  // Every square holds a letter, none of them right.
  void fillWrong() {
    for (CellIndex cell = 1; cell <= program->puzzle.whiteSquares(); ++cell) {
      const std::string& solution =
          program->puzzle.square(program->puzzle.rowOf(cell), program->puzzle.columnOf(cell)).solution;
      program->state.cellEntries[cell] = CellEntry::of(solution == "Q" ? 'Z' : 'Q');
    }
  }
  std::unique_ptr<Console> console = std::make_unique<Console>();
  EscapeKeys keys;
  std::unique_ptr<Program> program;
};

// A square's letter drawn as it is, in a colour, the plain way: the cursor's
// anchor moved there, the square wiped, the letter drawn.
void drawPlainly(Program& program, CellIndex cell, Colour colour) {
  GameState& state = program.state;
  const CellIndex cursor = state.cursorCell;
  state.cursorCell = cell;
  locateCursor(state, program.puzzle, false);
  wipeLetter(program);
  drawLetter(program, state.cellEntries[cell], colour);
  state.cursorCell = cursor;
  locateCursor(state, program.puzzle, false);
  if (cell == cursor) drawCursorMark(state, program.puzzle, program.console.surface());
}

void printPlainNotice(Program& program, const std::vector<std::string>& lines) {
  drawPanelArea(program.console.surface());
  int row = 12;
  for (const std::string& line : lines) printRow(program.console.text(), {row++, 47, {{{line, Colour::yellow}}}});
}

void BM_CheckGrid(benchmark::State& state) {
  const Puzzle* puzzle = largePuzzle();
  if (!puzzle) return state.SkipWithError("no 21x21 test puzzle");
  ToolBench bench(*puzzle);
  Program& program = *bench.program;
  bench.fillWrong();
  const auto unmark = [&] { std::fill(program.tools.marks.begin(), program.tools.marks.end(), SquareMark::none); };
  runAgainst(
      state, "plain loop",
      [&] {
        unmark();
        useTool(program, Tool::checkGrid);
      },
      [&] {
        unmark();
        int wrong = 0;
        for (CellIndex cell = 1; cell <= puzzle->whiteSquares(); ++cell) {
          const std::string& solution = puzzle->square(puzzle->rowOf(cell), puzzle->columnOf(cell)).solution;
          if (program.state.cellEntries[cell].text() == solution) continue;
          ++wrong;
          program.tools.marks[cell] = SquareMark::wrong;
          drawPlainly(program, cell, Colour::lightRed);
        }
        printPlainNotice(program, {std::to_string(wrong) + " Wrong Letters", "Marked In Red"});
      });
}
BENCHMARK(BM_CheckGrid)->Name("BM_CheckGrid/21x21")->Unit(benchmark::kMicrosecond);

void BM_RevealGrid(benchmark::State& state) {
  const Puzzle* puzzle = largePuzzle();
  if (!puzzle) return state.SkipWithError("no 21x21 test puzzle");
  ToolBench bench(*puzzle);
  Program& program = *bench.program;
  const auto empty = [&] {
    std::fill(program.state.cellEntries.begin(), program.state.cellEntries.end(), CellEntry());
    std::fill(program.tools.marks.begin(), program.tools.marks.end(), SquareMark::none);
    program.tools.undoSteps.clear();
    program.tools.celebrated = false;
  };
  runAgainst(
      state, "plain loop",
      [&] {
        empty();
        useTool(program, Tool::revealGrid);
      },
      [&] {
        empty();
        for (CellIndex cell = 1; cell <= puzzle->whiteSquares(); ++cell) {
          program.state.cellEntries[cell] =
              CellEntry::ofLetters(puzzle->square(puzzle->rowOf(cell), puzzle->columnOf(cell)).solution);
          program.tools.marks[cell] = SquareMark::revealed;
          drawPlainly(program, cell, Colour::magenta);
        }
        showCelebration(program);
      });
}
BENCHMARK(BM_RevealGrid)->Name("BM_RevealGrid/21x21")->Unit(benchmark::kMicrosecond);

void BM_ClueList(benchmark::State& state) {
  const Puzzle* puzzle = largePuzzle();
  if (!puzzle) return state.SkipWithError("no 21x21 test puzzle");
  ToolBench bench(*puzzle);
  Program& program = *bench.program;
  std::vector<std::uint8_t> kept;
  runAgainst(
      state, "plain page", [&] { useTool(program, Tool::clueList); },
      [&] {
        // The screen kept, the page printed row by row, the screen put back.
        Frame& frame = program.console.surface().frame();
        kept.assign(frame.pixels().begin(), frame.pixels().end());
        frame.fill({0, 59, kScreenWidth - 1, kScreenHeight - 1}, static_cast<std::uint8_t>(number(Colour::green)));
        const std::vector<WordRef> order = wordsInClueOrder(*puzzle);
        for (int k = 0; k < kCluesPerPage && k < static_cast<int>(order.size()); ++k) {
          std::string line = clueListLine(program, order[static_cast<std::size_t>(k)]);
          line.resize(74, ' ');
          printRow(program.console.text(), {7 + k, 3, {{{"  ", Colour::red}, {line, Colour::lightGrey}}}});
        }
        frame.assign(kept);
      });
}
BENCHMARK(BM_ClueList)->Name("BM_ClueList/21x21")->Unit(benchmark::kMicrosecond);

// 100 letters typed, one step each; a round takes all 100 back and then
// gives them again, so the next round finds them as they were.
void BM_Undo100Steps(benchmark::State& state) {
  const Puzzle* puzzle = largePuzzle();
  if (!puzzle) return state.SkipWithError("no 21x21 test puzzle");
  ToolBench bench(*puzzle);
  Program& program = *bench.program;
  constexpr int kSteps = 100;
  std::vector<CellIndex> cells;
  for (int k = 0; k < kSteps; ++k) {
    const CellIndex cell = 1 + (k * 7) % puzzle->whiteSquares();
    cells.push_back(cell);
    goToSquare(program, cell);
    enterLetter(program, CellEntry::of(static_cast<char>('A' + k % 26)));
  }
  runAgainst(
      state, "plain redraws",
      [&] {
        for (int k = 0; k < kSteps; ++k) undoLastStep(program);
        for (int k = 0; k < kSteps; ++k) redoLastStep(program);
      },
      [&] {
        // The same squares changed and drawn, the cursor moved to each.
        for (int pass = 0; pass < 2; ++pass) {
          for (int k = 0; k < kSteps; ++k) {
            const CellIndex cell = cells[static_cast<std::size_t>(pass == 0 ? kSteps - 1 - k : k)];
            eraseCursorMark(program.state, program.puzzle, program.console.surface());
            program.state.cursorCell = cell;
            placeCursor(program);
            drawCursorMark(program.state, program.puzzle, program.console.surface());
            drawPlainly(program, cell, Colour::blue);
          }
        }
      });
}
BENCHMARK(BM_Undo100Steps)->Name("BM_Undo100Steps/21x21")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vanto
