// Line, drawing-string and text benchmarks, each timed in turns with a
// baseline that sets the same pixels the plain way (baseline.h): a memset of
// the row for a level line (`memset_row`), a line-stepping loop for a sloped
// one (`stepped_line`), the string's moves drawn as direct lines
// (`direct_lines`), and a row of glyphs copied bit by bit (`glyph_bits`). The
// row's time is the operation's, per call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "baseline.h"
#include "platform/drawstring.h"
#include "platform/font.h"
#include "platform/screen.h"

namespace vanto {
namespace {

struct BenchScreen {
  ErrorChannel errors;
  std::unique_ptr<Screen> screen = std::make_unique<Screen>(errors);
  Surface& surface = screen->surface;
  // A frame's worth of pixels the baselines write the plain way.
  std::vector<std::uint8_t> raw = std::vector<std::uint8_t>(std::size_t(kScreenWidth) * kScreenHeight);
};

bool samePixels(const Surface& a, const Surface& b) {
  return std::ranges::equal(a.frame().pixels(), b.frame().pixels());
}
bool samePixels(const Surface& a, const std::vector<std::uint8_t>& raw) {
  return std::ranges::equal(a.frame().pixels(), raw);
}

// Times the operation and its baseline in turns of the same number of calls.
template <class Operation, class Baseline>
void measureAgainst(benchmark::State& state, const char* baselineName, Operation operation, Baseline baseline) {
  const std::int64_t rounds = bench::roundsFor(1e-4, operation);
  const auto perCall = [rounds](auto& work) { return bench::secondsFor(rounds, work) / double(rounds); };
  bench::timeInTurns(state, {"operation", [&] { return perCall(operation); }},
                     {{baselineName, [&] { return perCall(baseline); }}}, 101);
}

#define VANTO_DRAW_BENCHMARK(name) BENCHMARK(name)->UseManualTime()->Iterations(1)

// Level line ----------------------------------------------------------------

// The width is hidden from the compiler, which would otherwise expand the
// memset into a string store slower than the C library's.
void memsetRow(std::uint8_t* row, int& colour) {
  std::size_t width = kScreenWidth;
  benchmark::DoNotOptimize(width);
  std::memset(row, colour, width);
  colour ^= 3;
}

void BM_DrawLineFullWidth(benchmark::State& state) {
  BenchScreen bench, plain;
  std::uint8_t* row = plain.raw.data() + 240 * kScreenWidth;
  int colour = 1, plainColour = 1;
  measureAgainst(
      state, "memset_row",
      [&] {
        bench.surface.drawLine(PointSpec::at(0, 240), PointSpec::at(639, 240), colour);
        colour ^= 3;
      },
      [&] { memsetRow(row, plainColour); });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kScreenWidth));
}
VANTO_DRAW_BENCHMARK(BM_DrawLineFullWidth);

// Sloped line -----------------------------------------------------------------

// Across the screen and down the grid area: 640 pixels in 421 rows.
constexpr Pixel kSlopeStart{0, 59};
constexpr Pixel kSlopeEnd{639, 479};

// The textbook loop: one pixel a column, the row stepping once the exact
// line is a quarter pixel past it (the surface's rounding).
void stepLine(std::uint8_t* pixels, Pixel start, Pixel end, std::uint8_t colour) {
  const int dx = end.x - start.x, dy = end.y - start.y;
  int remainder = 3 * dx, y = start.y;
  for (int x = start.x; x <= end.x; ++x) {
    pixels[y * kScreenWidth + x] = colour;
    remainder += 4 * dy;
    if (remainder >= 4 * dx) {
      remainder -= 4 * dx;
      ++y;
    }
  }
}

void BM_DrawLineFullWidthSloped(benchmark::State& state) {
  BenchScreen bench, plain;
  bench.surface.drawLine(PointSpec::at(kSlopeStart.x, kSlopeStart.y), PointSpec::at(kSlopeEnd.x, kSlopeEnd.y), 1);
  stepLine(plain.raw.data(), kSlopeStart, kSlopeEnd, 1);
  if (!samePixels(bench.surface, plain.raw)) state.SkipWithError("the stepping loop sets other pixels");
  int colour = 1, plainColour = 1;
  measureAgainst(
      state, "stepped_line",
      [&] {
        bench.surface.drawLine(PointSpec::at(kSlopeStart.x, kSlopeStart.y), PointSpec::at(kSlopeEnd.x, kSlopeEnd.y),
                               colour);
        colour ^= 3;
      },
      [&] {
        stepLine(plain.raw.data(), kSlopeStart, kSlopeEnd, static_cast<std::uint8_t>(plainColour));
        plainColour ^= 3;
      });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kScreenWidth));
}
VANTO_DRAW_BENCHMARK(BM_DrawLineFullWidthSloped);

// Drawing string ----------------------------------------------------------------

// A 300-byte string with rotation and scale, like the title artwork: the
// rotation is set once, then the string draws a closed star of strokes. Kept
// as its commands, which joined make the string.
std::vector<std::string> rotatedCommands() {
  std::vector<std::string> commands = {"ta17", "s6"};
  std::size_t length = 6;
  const char* strokes[] = {"r12", "e9", "u12", "h9", "l12", "g9", "d12", "f9", "br3", "nu8", "nd8"};
  for (int i = 0; length + 4 <= 300; ++i) {
    commands.emplace_back(strokes[i % std::size(strokes)]);
    length += commands.back().size();
  }
  for (; length < 300; length += 3) commands.emplace_back("bl0");
  commands.back().resize(commands.back().size() - (length - 300));
  return commands;
}

std::string joined(const std::vector<std::string>& commands) {
  std::string text;
  for (const std::string& command : commands) text += command;
  return text;
}

constexpr Pixel kStringStart{320, 240};

struct Segment {
  Pixel from, to;
};

// The lines the string draws, found by running its commands one at a time
// and reading where each move takes the pen.
std::vector<Segment> segmentsOf(const std::vector<std::string>& commands) {
  BenchScreen scratch;
  Surface& surface = scratch.surface;
  surface.plot(PointSpec::at(kStringStart.x, kStringStart.y), 0);
  std::vector<Segment> segments;
  for (const std::string& command : commands) {
    const bool blind = command[0] == 'b', returning = command[0] == 'n';
    const bool setting = command[0] == 't' || command[0] == 's' || command[0] == 'c';
    const std::string move = blind || returning ? command.substr(1) : command;
    const Pixel from = surface.lastPoint();
    // A move that returns is first made on a copy, to see where it goes.
    Surface probe = surface;
    drawString(probe, move);
    drawString(surface, command);
    if (!setting && !blind && !move.empty()) segments.push_back({from, probe.lastPoint()});
  }
  return segments;
}

void drawStringOnce(Surface& surface, const std::string& colour, const std::string& commands) {
  surface.plot(PointSpec::at(kStringStart.x, kStringStart.y), 0);  // the pen back to its start
  drawString(surface, colour);
  drawString(surface, commands);
}

void BM_DrawString300(benchmark::State& state) {
  const std::vector<std::string> pieces = rotatedCommands();
  const std::string commands = joined(pieces);
  const std::vector<Segment> segments = segmentsOf(pieces);
  BenchScreen bench, plain;
  drawStringOnce(bench.surface, "c1", commands);
  for (const Segment& s : segments) plain.surface.lineBetween(s.from, s.to, 1);
  if (!samePixels(bench.surface, plain.surface)) state.SkipWithError("the direct lines set other pixels");
  std::size_t pixels = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) pixels += bench.surface.frame().pixels()[i] != 0;

  const std::string colours[] = {"c1", "c2"};
  int which = 0, plainColour = 1;
  measureAgainst(
      state, "direct_lines",
      [&] {
        drawStringOnce(bench.surface, colours[which], commands);
        which ^= 1;
      },
      [&] {
        for (const Segment& s : segments) plain.surface.lineBetween(s.from, s.to, plainColour);
        plainColour ^= 3;
      });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * commands.size()));
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["lines"] = static_cast<double>(segments.size());
  state.counters["errors"] = bench.errors.raisedCount();
}
VANTO_DRAW_BENCHMARK(BM_DrawString300);

// Text row ------------------------------------------------------------------------

constexpr int kTextRow = 5;

std::string alphabetRow() {
  std::string row;
  for (int i = 0; i < kColumns; ++i) row += static_cast<char>('A' + i % 26);
  return row;
}

// Each glyph copied a pixel at a time from its bits, the background black.
void copyGlyphBits(std::uint8_t* pixels, const std::string& row, std::uint8_t colour) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Glyph& glyph = kVgaFont[static_cast<std::uint8_t>(row[i])];
    std::uint8_t* cell = pixels + (kTextRow - 1) * 16 * kScreenWidth + i * 8;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) cell[y * kScreenWidth + x] = (glyph[y] >> (7 - x)) & 1 ? colour : 0;
  }
}

// A full 80-column row of text: 80 cells of 8x16 pixels.
void BM_PrintRow80(benchmark::State& state) {
  const std::string row = alphabetRow();
  BenchScreen bench, plain;
  auto print = [&bench, &row](int colour) {
    bench.screen->text.locate(kTextRow, 1);
    bench.screen->text.setTextColour(colour);
    bench.screen->text.printText(row);
  };
  print(14);
  copyGlyphBits(plain.raw.data(), row, 14);
  if (!samePixels(bench.surface, plain.raw)) state.SkipWithError("the glyph copy sets other pixels");
  int colour = 14, plainColour = 14;
  measureAgainst(
      state, "glyph_bits",
      [&] {
        print(colour);
        colour ^= 14 ^ 15;
      },
      [&] {
        copyGlyphBits(plain.raw.data(), row, static_cast<std::uint8_t>(plainColour));
        plainColour ^= 14 ^ 15;
      });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kColumns * 8 * 16));
  state.counters["errors"] = bench.errors.raisedCount();
}
VANTO_DRAW_BENCHMARK(BM_PrintRow80);

}  // namespace
}  // namespace vanto
