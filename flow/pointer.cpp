// A square spans from its left line to the next one and from its top line to
// the next, so each pixel inside the frame belongs to exactly one square.
#include "flow/pointer.h"

#include "art/cursor_mark.h"
#include "flow/cursor.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

int pixelColumn(int gridX) { return gridX; }
int pixelRow(int gridY) { return gridPixelRow(gridY); }

// Which square along a row or a column a pixel falls in, the lines before a
// square counting as its own: -1 on the frame or beyond it. The frame's inner
// line at the start is one unit after its outer one; at the end the last
// square's line is the inner line.
int squareAlong(int pixel, int (*toPixel)(int), int frameStart, int square, int squares) {
  const auto line = [&](int k) { return toPixel(frameStart + square * k); };
  if (pixel <= toPixel(frameStart + 1) || pixel >= line(squares)) return -1;
  for (int k = 0; k < squares; ++k) {
    if (pixel < line(k + 1)) return k;
  }
  return -1;
}

}  // namespace

CellIndex cellAtPixel(const Puzzle& puzzle, PointerPress where) {
  const GridGeometry grid = gridGeometry(puzzle);
  const int column = squareAlong(where.x, pixelColumn, grid.left, grid.square, grid.columns);
  const int row = squareAlong(where.y, pixelRow, grid.top, grid.square, grid.rows);
  if (row < 0 || column < 0) return 0;
  return puzzle.cellAt(row, column);
}

void pointAt(Program& program, PointerPress where) {
  GameState& state = program.state;
  const CellIndex cell = cellAtPixel(program.puzzle, where);
  if (cell == 0 || cell == state.cursorCell) return;
  // As an arrow key does: the old mark off, the square and its clues, the mark on.
  eraseCursorMark(state, program.puzzle, program.console.surface());
  state.cursorCell = cell;
  placeCursor(program);
  drawCursorMark(state, program.puzzle, program.console.surface());
}

}  // namespace vanto
