// The solver's tools in play: what each key of the tool table does, and the
// work the key loop's own keys gain from them (a letter typed moves on with
// the solver keys, a pencilled letter, every change a step of undo, the
// endings of a full grid).
#pragma once

#include "flow/program.h"
#include "flow/tool_keys.h"

namespace vanto {

// Carries out a tool of the table.
void useTool(Program& program, Tool tool);

// A letter typed into the cursor square, pencilled while the pencil is on;
// with the solver keys on the cursor then moves on.
void enterLetter(Program& program, CellEntry letter);

// The cursor square erased (Spacebar, Del), as one step of undo.
void eraseCursorSquare(Program& program);

// A rebus square's letters put in, or left as they were, on a square the
// key loop has wiped: drawn, and a step of undo when they changed.
void rebusEntered(Program& program, const CellEntry& before);

// The direction of the current word after a move: across for Left and
// Right, down for Up and Down; the word's marks follow.
void movedAlong(Program& program, Direction direction);

// A click on the cursor's own square turns the direction.
void turnDirection(Program& program);

// After the grid changed: the endings, a solved grid's banner or the
// notice of a full grid with wrong letters.
void tellEnding(Program& program);

// The timer: the host's clock read, the time since it was last read counted
// as play when counts is set and the grid is not solved yet.
void countPlayTime(Program& program, bool counts);

}  // namespace vanto
