// Each of the mark's two lines is drawn from its left end, plotted grey first
// only to place the pen; the line covers it.
#include "art/cursor_mark.h"

#include "art/grid_drawing.h"
#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr Colour kMarkColour = Colour::red;
constexpr Colour kWordMarkColour = Colour::cyan;
// Both erases draw in this colour too, so it has to match the grid's background.
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square

// Length and line count come from the puzzle's geometry, so a mark and its erase cover the same
// pixels and differ only in colour.
void drawMarkAt(const Puzzle& puzzle, Surface& surface, int x, int top, Colour colour) {
  const GridGeometry grid = gridGeometry(puzzle);
  const int length = grid.markLength;
  for (int y = top; y < top + grid.markLines; ++y) {
    surface.plot(PointSpec::at(x, y), kSquareColour);
    // With no start point given, the line runs from the point just plotted.
    surface.drawLine(std::nullopt, PointSpec::at(x + length, y), colour);
  }
}

// Uses the position held in the state, so erase before moving the cursor, or the old mark stays.
void drawMark(const GameState& state, const Puzzle& puzzle, Surface& surface, Colour colour) {
  drawMarkAt(puzzle, surface, state.cursorX, state.cursorY, colour);
}

void drawMarkOn(const Puzzle& puzzle, Surface& surface, CellIndex cell, Colour colour) {
  // Cells count from 1, so 0 draws nothing.
  if (cell < 1 || cell > puzzle.whiteSquares()) return;
  drawMarkAt(puzzle, surface, anchorX(puzzle, cell), anchorY(puzzle, cell), colour);
}

}  // namespace

void drawCursorMark(const GameState& state, const Puzzle& puzzle, Surface& surface) {
  drawMark(state, puzzle, surface, kMarkColour);
}

void eraseCursorMark(const GameState& state, const Puzzle& puzzle, Surface& surface) {
  drawMark(state, puzzle, surface, kSquareColour);
  // Must follow the grey lines: the circle is painted only on pixels that show grey, so it would
  // skip red ones.
  drawSquareCircle(surface, puzzle, state.cursorCell);
}

void drawWordMark(const Puzzle& puzzle, Surface& surface, CellIndex cell) {
  drawMarkOn(puzzle, surface, cell, kWordMarkColour);
}

void eraseWordMark(const Puzzle& puzzle, Surface& surface, CellIndex cell) {
  drawMarkOn(puzzle, surface, cell, kSquareColour);
  drawSquareCircle(surface, puzzle, cell);
}

}  // namespace vanto
