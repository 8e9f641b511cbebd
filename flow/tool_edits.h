// Changes to the letters as steps that undo and redo take back and give
// again: a letter typed, a square erased, a reveal of a square, a word or
// the whole grid (one step each).
#pragma once

#include "flow/program.h"

namespace vanto {

// A step being made: each square's entry and mark before and after.
class StepBuilder {
 public:
  explicit StepBuilder(Program& program);
  // Sets a square's entry and mark and draws it; nothing is recorded when
  // neither changes.
  void set(CellIndex cell, CellEntry entry, SquareMark mark);
  // The square as changed elsewhere (the key loop drew it already).
  void changed(CellIndex cell, const CellEntry& before, SquareMark markBefore);
  // Puts the step on the undo list (a step that changed nothing is dropped)
  // and forgets what redo could give again.
  void commit();

 private:
  Program& program_;
  EditStep step_;
};

// Takes back the last step, or gives the last one taken back again; the
// cursor goes to where it stood when the step was made. False when there is
// none.
bool undoLastStep(Program& program);
bool redoLastStep(Program& program);

}  // namespace vanto
