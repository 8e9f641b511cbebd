// Each of the mark's two lines is drawn from its left end, plotted grey first
// only to place the pen; the line covers it.
#include "art/cursor_mark.h"

#include "art/grid_drawing.h"
#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr Colour kMarkColour = Colour::red;
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square

void drawMark(const GameState& state, const Puzzle& puzzle, Surface& surface, Colour colour) {
  const GridGeometry grid = gridGeometry(puzzle);
  const int length = grid.markLength;
  for (int y = state.cursorY; y < state.cursorY + grid.markLines; ++y) {
    surface.plot(PointSpec::at(state.cursorX, y), kSquareColour);
    surface.drawLine(std::nullopt, PointSpec::at(state.cursorX + length, y), colour);
  }
}

}  // namespace

void drawCursorMark(const GameState& state, const Puzzle& puzzle, Surface& surface) {
  drawMark(state, puzzle, surface, kMarkColour);
}

void eraseCursorMark(const GameState& state, const Puzzle& puzzle, Surface& surface) {
  drawMark(state, puzzle, surface, kSquareColour);
  drawSquareCircle(surface, puzzle, state.cursorCell);
}

}  // namespace vanto
