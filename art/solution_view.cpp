// The solution view's rows, ruling and grey blocks. It touches nothing
// outside the panel.
#include "art/solution_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "art/grid_bars.h"
#include "art/letter_glyphs.h"
#include "art/side_panel.h"
#include "platform/drawstring.h"
#include "platform/palette.h"
#include "platform/text_rows.h"
#include "puzzle/solution.h"

namespace vanto {

namespace {

constexpr Colour kGrey = Colour::lightGrey;
constexpr Colour kRed = Colour::red;

constexpr int kFirstSolutionRow = 6;
constexpr int kSolutionColumn = 52;

// A grey block over black squares: an outline drawn from its start point
// that fills itself, or a filled rectangle.
struct GreyBlock {
  int x1, y1, x2, y2;
  std::string_view strokes;  // empty for a rectangle
};
constexpr GreyBlock outline(int x, int y, std::string_view strokes) { return {x, y, 0, 0, strokes}; }
constexpr GreyBlock filled(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, {}}; }

// The order matters where blocks share an edge of grey.
// clang-format off
constexpr std::array<GreyBlock, 12> kGreyBlocks = {
    outline(412,  24, "ta0c7 r31 d15 l16 d15 l15 u30 bf4 p7,7"),                // (0,0) (0,1) (1,0)
    filled (508,  24, 523,  76),                                                // (0,6) (1,6) (2,6)
    outline(619,  24, "c7 l31 d15 r16 d15 r15 u30 bg4 p7,7"),                   // (0,11) (0,12) (1,12)
    outline(460,  77, "c7 d31 r17 d16 r15 u16 r15 u16 l31 u15 l15 bf4 p7,7"),   // (3,3) (4,3..5) (5,4)
    outline(570,  77, "c7 d31 l16 d16 l13 u16 l17 u16 r32 u15 r14 bg4 p7,7"),   // (3,9) (4,7..9) (5,8)
    filled (412, 133, 458, 149),                                                // (6,0) (6,1) (6,2)
    filled (572, 133, 618, 149),                                                // (6,10) (6,11) (6,12)
    outline(460, 170, "c7 d30 r15 u16 r31 u15 l16 u15 l14 d15 l16 bf4 p7,7"),   // (7,4) (8,3..5) (9,3)
    outline(570, 170, "c7 d30 l15 u16 l31 u15 r16 u15 r14 d15 r16 bg4 p7,7"),   // (7,8) (8,7..9) (9,9)
    outline(412, 260, "c7 r31 u16 l16 u15 l15 d30 be4 p7,7"),                   // (11,0) (12,0) (12,1)
    filled (508, 206, 523, 260),                                                // (10,6) (11,6) (12,6)
    outline(619, 260, "c7 l31 u16 r16 u15 r15 d30 bh4 p7,7"),                   // (11,12) (12,11) (12,12)
};
// clang-format on

// Between solution rows: each lands on the last pixel row of a text row.
constexpr std::array<int, 12> kRuledRows = {41, 59, 78, 96, 114, 132, 150, 169, 187, 205, 224, 242};

constexpr std::string_view kPrompt = " Press Any Key.... ";

void printSolutionRows(TextLayer& text) {
  // No colour is set: the rows keep whatever foreground the last text left.
  const std::array<std::string, 13> rows = puzzle14::solutionRows();
  for (int k = 0; k < static_cast<int>(rows.size()); ++k)
    printRow(text, {kFirstSolutionRow + k, kSolutionColumn, {{{rows[k]}}}, RowEnd::nextLine});
}

void drawRuling(Surface& surface) {
  surface.drawBox(PointSpec::at(410, 22), PointSpec::at(621, 262), kRed);
  surface.drawBox(PointSpec::at(411, 23), PointSpec::at(620, 261), kRed);
  surface.drawLine(PointSpec::at(410, 21), PointSpec::at(621, 21), kRed);
  for (int k = 0; k < 12; ++k) {
    const int x = 427 + 16 * k;
    surface.drawLine(PointSpec::at(x, 23), PointSpec::at(x, 261), kRed);
  }
  for (int y : kRuledRows) surface.drawLine(PointSpec::at(411, y), PointSpec::at(620, y), kRed);
}

void coverBlackSquares(Surface& surface) {
  for (const GreyBlock& block : kGreyBlocks) {
    if (block.strokes.empty()) {
      surface.fillBox(PointSpec::at(block.x1, block.y1), PointSpec::at(block.x2, block.y2), kGrey);
      continue;
    }
    // Places the pen; where an outline stops a pixel short, this closes it.
    surface.plot(PointSpec::at(block.x1, block.y1), kGrey);
    drawString(surface, block.strokes);
  }
}

// A laid-out solution: a small grid of its own in the panel, black with red
// lines like the fixed rows' view (thick where the grid has bars), grey blocks and the letters of the
// grid's lettering, in the foreground colour the last text left.
struct SmallGrid {
  int left, top, square;
};
constexpr int kSmallGridLeft = 364;
constexpr int kSmallGridTop = 22;
constexpr int kSmallGridWidth = 256;
constexpr int kSmallGridHeight = 248;
constexpr int kLargestSmallSquare = 19;

SmallGrid smallGridOf(const Puzzle& puzzle) {
  const int square =
      std::min({kLargestSmallSquare, kSmallGridWidth / puzzle.width(), kSmallGridHeight / puzzle.height()});
  return {kSmallGridLeft + (kSmallGridWidth - square * puzzle.width()) / 2, kSmallGridTop, square};
}

void drawSmallSolution(Screen& screen, const Puzzle& puzzle) {
  Surface& surface = screen.surface;
  const SmallGrid grid = smallGridOf(puzzle);
  const int right = grid.left + grid.square * puzzle.width();
  const int bottom = grid.top + grid.square * puzzle.height();
  const Colour letters = static_cast<Colour>(surface.foregroundColour() & 15);
  surface.fillBox(PointSpec::at(grid.left, grid.top), PointSpec::at(right, bottom), Colour::black);
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const int x = grid.left + grid.square * column;
      const int y = grid.top + grid.square * row;
      if (puzzle.isBlock(row, column)) {
        surface.fillBox(PointSpec::at(x, y), PointSpec::at(x + grid.square, y + grid.square), kGrey);
        continue;
      }
      FittedLetters fit;
      fit.left = x + 1;
      fit.right = x + grid.square - 1;
      fit.y = y + grid.square - 3;
      fit.top = y + 1;
      fit.colour = letters;
      fit.background = Colour::black;
      drawFittedLetters(surface, puzzle.square(row, column).solution, fit);
    }
  }
  for (int k = 0; k <= puzzle.width(); ++k)
    surface.drawLine(PointSpec::at(grid.left + grid.square * k, grid.top),
                     PointSpec::at(grid.left + grid.square * k, bottom), kRed);
  for (int k = 0; k <= puzzle.height(); ++k)
    surface.drawLine(PointSpec::at(grid.left, grid.top + grid.square * k),
                     PointSpec::at(right, grid.top + grid.square * k), kRed);
  drawSmallGridBars(surface, puzzle, grid.left, grid.top, grid.square, kRed);
  surface.setForegroundColour(number(letters));
}

// A scrambled solution is not shown; the panel says so.
// clang-format off
constexpr std::array<TextRow, 5> kLockedNotice = {{
    {10, 50, {{{"                       ", kRed}}},                RowEnd::nextLine},
    {11, 50, {{{"   The Solution Of     ", kRed}}},                RowEnd::nextLine},
    {12, 50, {{{"   This Puzzle Is      ", kRed}}},                RowEnd::nextLine},
    {13, 50, {{{"       Locked          ", kRed}}},                RowEnd::nextLine},
    {14, 50, {{{"                       ", kRed}}},                RowEnd::nextLine},
}};
// clang-format on

}  // namespace

void drawSolutionView(Screen& screen, const Puzzle& puzzle, const Look& look) {
  drawPanelArea(screen.surface);
  if (look.solution == SolutionArt::fixedRows) {
    printSolutionRows(screen.text);
    drawRuling(screen.surface);
    coverBlackSquares(screen.surface);
  } else if (puzzle.solutionLocked()) {
    printRows(screen.text, kLockedNotice);
  } else {
    drawSmallSolution(screen, puzzle);
  }

  printRow(screen.text, {20, 56, {{{kPrompt, kRed}}}, RowEnd::nextLine});
}

}  // namespace vanto
