// The letters in a square: wiped by a flood fill from the letter origin, which
// every glyph keeps off, and drawn in blue from it. One letter is drawn at the
// grid's letter scale; a rebus square's letters side by side, as large as the
// square's width allows, ending at its right side, clear of its number.
#include <algorithm>

#include "art/letter_glyphs.h"
#include "flow/key_loop.h"
#include "platform/palette.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr Colour kLetterColour = Colour::blue;
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square
constexpr int kGlyphUnits = 10;  // a glyph's lead and width at scale 4, in pixels
constexpr int kLargestRebusScale = 3;

PointSpec letterOrigin(const GameState& state) { return PointSpec::at(state.cursorX + 1, state.cursorY - 2); }

// The pixels from one letter's origin to the next at a scale, with a gap.
int advanceAt(int scale) { return (kGlyphUnits * scale + 3) / 4 + 1; }

void drawRebus(Program& program, const CellEntry& entry) {
  Surface& surface = program.console.surface();
  const GridGeometry grid = gridGeometry(program.puzzle);
  const int cell = program.state.cursorCell;
  const bool known = cell >= 1 && cell <= program.puzzle.whiteSquares();
  const int left = known ? grid.lineX(program.puzzle.columnOf(cell)) : program.state.cursorX - 10;
  const int room = grid.square - 3;
  int scale = std::min(grid.letterScale, kLargestRebusScale);
  while (scale > 1 && advanceAt(scale) * entry.size() > room) --scale;
  int x = left + 1 + room - advanceAt(scale) * entry.size();
  for (int k = 0; k < entry.size(); ++k, x += advanceAt(scale)) {
    surface.plot(PointSpec::at(x, program.state.cursorY - 2), kSquareColour);  // places the pen without a mark
    drawLetterGlyph(surface, program.letterGlyphs, entry.letterAt(k), kLetterColour, scale);
  }
}

}  // namespace

void wipeLetter(Program& program) {
  Surface& surface = program.console.surface();
  // The fill is bounded by black, so it stays inside the square and leaves its
  // black label standing while the blue letter and the red mark turn grey; a
  // circle in the square is drawn again.
  surface.plot(letterOrigin(program.state), kSquareColour);
  surface.floodFill(letterOrigin(program.state), kSquareColour, Colour::black);
  drawSquareCircle(surface, program.puzzle, program.state.cursorCell);
}

void drawLetter(Program& program, CellEntry entry) {
  if (entry.rebus()) {
    drawRebus(program, entry);
    return;
  }
  Surface& surface = program.console.surface();
  surface.plot(letterOrigin(program.state), kSquareColour);  // places the pen without a mark
  drawLetterGlyph(surface, program.letterGlyphs, entry, kLetterColour, gridGeometry(program.puzzle).letterScale);
}

}  // namespace vanto
