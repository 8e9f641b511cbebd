// The cursor mark: a short red double line inside the cursor square, from its
// anchor point, drawn and erased in the grid's coordinates.
#pragma once

#include "platform/surface.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

void drawCursorMark(const GameState& state, const Puzzle& puzzle, Surface& surface);
// Grey again, and the square's circle, which the mark may have crossed.
void eraseCursorMark(const GameState& state, const Puzzle& puzzle, Surface& surface);

// The mark of the current word's other squares: the cursor mark's lines in
// cyan, at a square's anchor; erased grey with the square's circle again.
void drawWordMark(const Puzzle& puzzle, Surface& surface, CellIndex cell);
void eraseWordMark(const Puzzle& puzzle, Surface& surface, CellIndex cell);

}  // namespace vanto
