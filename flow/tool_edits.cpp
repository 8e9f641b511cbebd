/*
 * Changes squares and records each step with both its sides, so that it can be replayed either
 * way. A StepBuilder notes the cursor when made, gathers squares through set or changed, and
 * commit puts the step on the undo list. Undo and redo then move steps between the two lists kept
 * in the program's tool state.
 */
#include "flow/tool_edits.h"

#include "flow/tool_squares.h"

namespace vanto {
namespace {

bool isSquare(const Program& program, CellIndex cell) { return cell >= 1 && cell <= program.puzzle.whiteSquares(); }

// One side of a step applied: every square drawn as it then stood.
void apply(Program& program, const EditStep& step, bool after) {
  // The entries and marks of the whole step are put in place before its squares are redrawn, so
  // none is drawn from a half-applied step.
  for (const EditStep::Square& square : step.squares) {
    program.state.cellEntries[square.cell] = after ? square.after : square.before;
    program.tools.marks[square.cell] = after ? square.markAfter : square.markBefore;
  }
  goToSquare(program, step.cursor);
  for (const EditStep::Square& square : step.squares) redrawSquare(program, square.cell);
}

bool replay(Program& program, std::vector<EditStep>& from, std::vector<EditStep>& to, bool after) {
  if (from.empty()) return false;
  EditStep step = std::move(from.back());
  from.pop_back();
  apply(program, step, after);
  to.push_back(std::move(step));
  return true;
}

}  // namespace

StepBuilder::StepBuilder(Program& program) : program_(program) { step_.cursor = program.state.cursorCell; }

void StepBuilder::set(CellIndex cell, CellEntry entry, SquareMark mark) {
  if (!isSquare(program_, cell)) return;
  CellEntry& now = program_.state.cellEntries[cell];
  SquareMark& markNow = program_.tools.marks[cell];
  if (now == entry && markNow == mark) return;
  // Copied first, because now and markNow are references that the next lines overwrite.
  const CellEntry before = now;
  const SquareMark markBefore = markNow;
  now = entry;
  markNow = mark;
  redrawSquare(program_, cell);
  changed(cell, before, markBefore);
}

void StepBuilder::changed(CellIndex cell, const CellEntry& before, SquareMark markBefore) {
  if (!isSquare(program_, cell)) return;
  // The present state is taken as the after side, so call this once the square has been altered.
  const CellEntry& after = program_.state.cellEntries[cell];
  const SquareMark markAfter = program_.tools.marks[cell];
  if (before == after && markBefore == markAfter) return;
  step_.squares.push_back({cell, before, after, markBefore, markAfter});
}

void StepBuilder::commit() {
  if (step_.squares.empty()) return;
  ToolState& tools = program_.tools;
  // At the limit the oldest step is dropped to make room.
  if (tools.undoSteps.size() >= kMostUndoSteps) tools.undoSteps.erase(tools.undoSteps.begin());
  tools.undoSteps.push_back(std::move(step_));
  tools.redoSteps.clear();
  tools.toldFull = false;
  step_ = {};
}

bool undoLastStep(Program& program) { return replay(program, program.tools.undoSteps, program.tools.redoSteps, false); }

bool redoLastStep(Program& program) { return replay(program, program.tools.redoSteps, program.tools.undoSteps, true); }

}  // namespace vanto
