// The cursor square: where an arrow key leads, and where the cursor stands
// once placed on a square (its anchor and, when wanted, its clues). Showing
// the cursor's mark and its clue lines is the screens' business
// (art/cursor_mark, flow/cursor).
#pragma once

#include "puzzle/game_state.h"
#include "puzzle/puzzle.h"

namespace vanto {

// The next white square in a direction, with wrap-around and black squares
// jumped over.
CellIndex cellRightOf(const Puzzle& puzzle, CellIndex cell);
CellIndex cellLeftOf(const Puzzle& puzzle, CellIndex cell);
CellIndex cellBelow(const Puzzle& puzzle, CellIndex cell);
CellIndex cellAbove(const Puzzle& puzzle, CellIndex cell);

// Where the cursor stands on cursorCell: its anchor and, with the clues, the
// square's across and down clue indices. A cell outside the numbering (a
// damaged saved game) keeps the old anchor and clues and gives false.
bool locateCursor(GameState& state, const Puzzle& puzzle, bool withClues);

}  // namespace vanto
