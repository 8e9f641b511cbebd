// The cursor square: where an arrow key leads, placing the cursor (with its
// clue lines when they follow it), and the red double-line cursor mark.
#pragma once

#include "platform/screen.h"
#include "puzzle/clue_book.h"
#include "puzzle/game_state.h"

namespace vanto {

// The next white square in a direction, with wrap-around and black squares
// jumped over.
CellIndex cellRightOf(const Puzzle& puzzle, CellIndex cell);
CellIndex cellLeftOf(const Puzzle& puzzle, CellIndex cell);
CellIndex cellBelow(const Puzzle& puzzle, CellIndex cell);
CellIndex cellAbove(const Puzzle& puzzle, CellIndex cell);

// The book names the puzzle in play, whose grid the cursor moves over.
void placeCursor(GameState& state, const ClueBook& book, Screen& screen);
void drawCursorMark(const GameState& state, const ClueBook& book, Surface& surface);
void eraseCursorMark(const GameState& state, const ClueBook& book, Surface& surface);

void moveRight(GameState& state, const ClueBook& book, Screen& screen);
void moveLeft(GameState& state, const ClueBook& book, Screen& screen);
void moveDown(GameState& state, const ClueBook& book, Screen& screen);
void moveUp(GameState& state, const ClueBook& book, Screen& screen);

}  // namespace vanto
