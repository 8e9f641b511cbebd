// The cursor square: where an arrow key leads, placing the cursor (with its
// clue lines when they follow it), and the red double-line cursor mark.
#pragma once

#include "platform/screen.h"
#include "puzzle/clue_book.h"
#include "puzzle/game_state.h"

namespace vanto {

// The next white square in a direction, with wrap-around and black squares
// jumped over.
CellIndex cellRightOf(CellIndex cell);
CellIndex cellLeftOf(CellIndex cell);
CellIndex cellBelow(CellIndex cell);
CellIndex cellAbove(CellIndex cell);

void placeCursor(GameState& state, const ClueBook& book, Screen& screen);
void drawCursorMark(const GameState& state, Surface& surface);
void eraseCursorMark(const GameState& state, Surface& surface);

void moveRight(GameState& state, const ClueBook& book, Screen& screen);
void moveLeft(GameState& state, const ClueBook& book, Screen& screen);
void moveDown(GameState& state, const ClueBook& book, Screen& screen);
void moveUp(GameState& state, const ClueBook& book, Screen& screen);

}  // namespace vanto
