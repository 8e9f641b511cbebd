// The letters in a square: wiped by a flood fill from the letter origin, which
// every glyph keeps off, and drawn in blue from it. One letter is drawn at the
// grid's letter scale; a rebus square's letters side by side, as large as the
// square's width allows, ending at its right side, clear of its number.
#include <algorithm>

#include "art/clue_labels.h"
#include "art/grid_bars.h"
#include "art/grid_drawing.h"
#include "art/letter_glyphs.h"
#include "flow/key_loop.h"
#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square

PointSpec letterOrigin(const GameState& state) { return PointSpec::at(state.cursorX + 1, state.cursorY - 2); }

// In a square of the grid, the letters keep below the place of its number (a
// rebus's second row of letters too); one character stands in the middle, several end
// at the square's right side.
void drawRebus(Program& program, const CellEntry& entry, Colour colour) {
  const GridGeometry grid = gridGeometry(program.puzzle);
  const int cell = program.state.cursorCell;
  const bool known = cell >= 1 && cell <= program.puzzle.whiteSquares();
  const int left = known ? grid.lineX(program.puzzle.columnOf(cell)) : program.state.cursorX - 10;
  FittedLetters fit;
  fit.left = left + 1;
  fit.right = left + grid.square - 2;
  fit.y = program.state.cursorY - 2;
  fit.top = fit.y - grid.square;
  if (known) {
    const int row = program.puzzle.rowOf(cell);
    fit.y = grid.letterY(row);
    fit.top = gridUnitOnPixelRow(gridPixelRow(grid.labelY(row)) + 1);
  }
  fit.rightAligned = entry.rebus();
  fit.colour = colour;
  fit.background = kSquareColour;
  fit.face = grid.tinyLetters ? PixelFace::tiny : PixelFace::small;
  drawFittedLetters(program.console.surface(), entry.text(), fit);
}

}  // namespace

void wipeLetter(Program& program) {
  Surface& surface = program.console.surface();
  const Puzzle& puzzle = program.puzzle;
  const CellIndex cell = program.state.cursorCell;
  if (program.look.erase == LetterErase::fillToBlack || cell < 1 || cell > puzzle.whiteSquares()) {
    // The fill is bounded by black, so it stays inside the square and leaves
    // its black label standing while the blue letter and the red mark turn
    // grey.
    surface.plot(letterOrigin(program.state), kSquareColour);
    surface.floodFill(letterOrigin(program.state), kSquareColour, Colour::black);
    return;
  }
  // Laid-out squares may hold a number, a circle and letters that meet: the square's inside is painted grey and its
  // number, circle and bars drawn again.
  const GridGeometry grid = gridGeometry(puzzle);
  const int row = puzzle.rowOf(cell);
  const int column = puzzle.columnOf(cell);
  // Inside the lines (the frame is two units thick), by the pixel rows the
  // lines fall on.
  const int left = grid.lineX(column) + (column == 0 ? 2 : 1);
  const int right = grid.lineX(column + 1) - 1;
  const int top = gridUnitOnPixelRow(gridPixelRow(grid.lineY(row) + (row == 0 ? 1 : 0)) + 1);
  const int bottom = gridUnitOnPixelRow(gridPixelRow(grid.lineY(row + 1))) - 1;
  surface.fillBox(PointSpec::at(left, top), PointSpec::at(right, bottom), kSquareColour);
  drawSquareLabel(surface, puzzle, row, column);
  drawSquareCircle(surface, puzzle, cell);
  drawSquareBars(surface, puzzle, cell);
}

void drawLetter(Program& program, CellEntry entry, Colour colour) {
  if (entry.rebus() || (!entry.empty() && gridGeometry(program.puzzle).smallLetters)) {
    drawRebus(program, entry, colour);
    // The letters' origins are plotted grey and may fall on the circle: it
    // is drawn again around them, so a square looks the same however its
    // letters came.
    drawSquareCircle(program.console.surface(), program.puzzle, program.state.cursorCell);
    return;
  }
  Surface& surface = program.console.surface();
  // Laid out, a unit further right than the fixed labels need, clear of a
  // number of two digits.
  const int shift = program.look.erase == LetterErase::repaintSquare ? 1 : 0;
  surface.plot(PointSpec::at(program.state.cursorX + 1 + shift, program.state.cursorY - 2), kSquareColour);
  drawLetterGlyph(surface, program.letterGlyphs, entry, colour, gridGeometry(program.puzzle).letterScale);
}

}  // namespace vanto
