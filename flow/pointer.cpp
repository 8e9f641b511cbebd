// A square spans from its left line to the next one and from its top line to
// the next, so each pixel inside the frame belongs to exactly one square.
#include "flow/pointer.h"

#include "platform/draw_state.h"
#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

// The grid area: the viewport from pixel row 59 with the logical window
// (0,0)-(639,479) over its 421 rows; one unit across is one pixel.
constexpr int kGridTop = 59;
constexpr double kRowsPerUnit = 420.0 / 479.0;
constexpr int kFrameLeft = 11;  // the outer lines of the two-unit frame
constexpr int kFrameTop = 15;
constexpr int kFrameWidth = 2;
constexpr int kSquareSize = 24;

int pixelColumn(int gridX) { return gridX; }
int pixelRow(int gridY) { return kGridTop + roundHalfEven(gridY * kRowsPerUnit); }

// Which square along a row or a column a pixel falls in, the lines before a
// square counting as its own: -1 on the frame or beyond it. The frame's inner
// line at the start is one unit after its outer one; at the end the last
// square's line is the inner line.
int squareAlong(int pixel, int (*toPixel)(int), int frameStart) {
  const auto line = [&](int square) { return toPixel(frameStart + kSquareSize * square); };
  if (pixel <= toPixel(frameStart + kFrameWidth - 1) || pixel >= line(kGridSize)) return -1;
  for (int square = 0; square < kGridSize; ++square) {
    if (pixel < line(square + 1)) return square;
  }
  return -1;
}

}  // namespace

CellIndex cellAtPixel(PointerPress where) {
  const int column = squareAlong(where.x, pixelColumn, kFrameLeft);
  const int row = squareAlong(where.y, pixelRow, kFrameTop);
  if (row < 0 || column < 0) return 0;
  return cellAt(row, column);
}

void pointAt(Program& program, PointerPress where) {
  GameState& state = program.state;
  const CellIndex cell = cellAtPixel(where);
  if (cell == 0 || cell == state.cursorCell) return;
  // As an arrow key does: the old mark off, the square and its clues, the mark on.
  eraseCursorMark(state, program.console.surface());
  state.cursorCell = cell;
  placeCursor(state, program.clueBook, program.console.screen);
  drawCursorMark(state, program.console.surface());
}

}  // namespace vanto
