/*
 * Turns each tool into changes of the grid, its marks and the cursor, and does the extra work
 * behind typed and erased letters. useTool is the entry for the tools. Checks and reveals first
 * gather a list of squares, then walk it against the solution. Edits record the old entry and mark
 * in a StepBuilder, commit it, and end in tellEnding, which settles the solved state, the banner
 * and the closing notices. Flags in program.tools carry over from one call to the next, so that an
 * ending is not told again after every letter.
 */
#include "flow/tools.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "art/side_panel.h"
#include "flow/clue_list.h"
#include "flow/help_screen.h"
#include "flow/key_loop.h"
#include "flow/tool_edits.h"
#include "flow/tool_notices.h"
#include "flow/tool_squares.h"
#include "puzzle/completion.h"

namespace vanto {
namespace {

// Squares are numbered from 1 to whiteSquares(), both included. The cursor can be elsewhere, so a
// cursor cell is tested here before it is used as an index into the entries or marks.
bool isSquare(const Program& program, CellIndex cell) { return cell >= 1 && cell <= program.puzzle.whiteSquares(); }

// Does no range check of its own: the cell must already have passed isSquare or come from a list
// of squares.
bool isEmpty(const Program& program, CellIndex cell) { return program.state.cellEntries[cell].empty(); }

std::vector<CellIndex> allSquares(const Program& program) {
  std::vector<CellIndex> cells;
  for (CellIndex cell = 1; cell <= program.puzzle.whiteSquares(); ++cell) cells.push_back(cell);
  return cells;
}

std::vector<CellIndex> cursorSquare(const Program& program) {
  if (!isSquare(program, program.state.cursorCell)) return {};
  return {program.state.cursorCell};
}

// Where the cursor is in no current word, this falls back to the cursor's own square, and to an
// empty list when that is not a square either.
std::vector<CellIndex> currentWordSquares(Program& program) {
  const std::optional<WordRef> word = currentWord(program);
  return word ? wordSquares(program.puzzle, *word) : cursorSquare(program);
}

std::string plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The word `by` places on in clue order, round from the last to the first.
void stepWord(Program& program, int by) {
  const std::vector<WordRef> order = wordsInClueOrder(program.puzzle);
  if (order.empty()) return;
  const std::optional<WordRef> word = currentWord(program);
  // With no current word the position is end(), the same as for a word missing from the order, so
  // one test below covers both.
  const auto at = word ? std::find(order.begin(), order.end(), *word) : order.end();
  const int size = static_cast<int>(order.size());
  // Without a place to start from, a step forward begins at -1 and lands on the first word, while
  // a step back begins at 0 and lands on the last.
  const int from = at == order.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - order.begin());
  // The remainder of a negative number is negative in C++, hence the added size and second
  // remainder. With 5 words, stepping back from index 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4,
  // the last word.
  goToWordStart(program, order[static_cast<std::size_t>(((from + by) % size + size) % size)]);
}

// After a letter: the next empty square of the word; from its end, the
// first empty square of the word before its end; from a full word's end,
// the first empty square of the next word in clue order that has one.
void moveOn(Program& program) {
  const std::optional<WordRef> word = currentWord(program);
  if (!word) return;
  const std::vector<CellIndex> cells = wordSquares(program.puzzle, *word);
  const auto at = std::find(cells.begin(), cells.end(), program.state.cursorCell);
  if (at == cells.end()) return;
  for (auto next = at + 1; next != cells.end(); ++next) {
    if (isEmpty(program, *next)) return goToSquare(program, *next);
  }
  // Nothing is empty after the cursor, so gaps left earlier in the word are filled before the word
  // is left.
  for (auto next = cells.begin(); next != at; ++next) {
    if (isEmpty(program, *next)) return goToSquare(program, *next);
  }
  // The word is full but the cursor is not at its end: it goes one square along, over letters
  // already there, and leaves the word only from the last square.
  if (at + 1 != cells.end()) return goToSquare(program, *(at + 1));
  const std::vector<WordRef> order = wordsInClueOrder(program.puzzle);
  const auto here = std::find(order.begin(), order.end(), *word);
  for (std::size_t k = 1; k < order.size(); ++k) {
    // Wraps past the last word: with 10 words and the current one at index 8, k = 1 gives 9 and k
    // = 2 gives 0. As k stays below the size, the current word is not tried again. If no other
    // word has a gap, the cursor stays put.
    const WordRef next = order[(static_cast<std::size_t>(here - order.begin()) + k) % order.size()];
    const std::vector<CellIndex> squares = wordSquares(program.puzzle, next);
    if (std::any_of(squares.begin(), squares.end(), [&](CellIndex cell) { return isEmpty(program, cell); }))
      return goToWordStart(program, next);
  }
}

// The locked puzzle's words, when no key gives back its letters.
void tellLocked(Program& program) {
  showNotice(program, {"The Solution Is Locked:", "It Cannot Be Shown"}, "The solution is locked: it cannot be shown.");
}

// What a check covers. The squares themselves are passed separately; this picks the wording of the
// result.
enum class Scope { square, word, grid };

// Marks the wrong letters among the squares and tells what was found.
void check(Program& program, const std::vector<CellIndex>& cells, Scope scope) {
  int wrong = 0;
  int empty = 0;
  for (const CellIndex cell : cells) {
    const std::optional<CellEntry> solution = solutionEntry(program, cell);
    // Without a solution entry nothing can be judged, so the check ends with the locked notice and
    // no count.
    if (!solution) return tellLocked(program);
    const CellEntry& entry = program.state.cellEntries[cell];
    if (entry.empty()) {
      ++empty;
    } else if (entry != *solution) {
      ++wrong;
      // A wrong letter is counted even when marked by an earlier check, but only a newly marked
      // one is redrawn. The mark replaces the one the square had, a pencil mark included; right
      // letters keep theirs.
      if (program.tools.marks[cell] != SquareMark::wrong) {
        program.tools.marks[cell] = SquareMark::wrong;
        redrawSquare(program, cell);
      }
    }
  }
  // Wrong letters are told ahead of empty squares: with 2 wrong and 3 empty the notice speaks only
  // of the 2. The empty count matters only when nothing is wrong.
  if (wrong > 0) {
    const std::string found = plural(wrong, "Wrong Letter", "Wrong Letters");
    return showNotice(program, {found, "Marked In Red"},
                      plural(wrong, "wrong letter", "wrong letters") + " marked in red.");
  }
  if (scope == Scope::square && empty > 0) return showNotice(program, {"The Square Is Empty"}, "The square is empty.");
  if (empty > 0) return showNotice(program, {"No Wrong Letters", "So Far"}, "No wrong letters so far.");
  const char* right = scope == Scope::square ? "The Letter Is Right"
                      : scope == Scope::word ? "The Word Is Right"
                                             : "Every Letter Is Right";
  const char* spoken = scope == Scope::square ? "The letter is right."
                       : scope == Scope::word ? "The word is right."
                                              : "Every letter is right.";
  showNotice(program, {right}, spoken);
}

// The solution's letters typed into the squares, one step of undo; a
// square already right as typed keeps its colour.
void reveal(Program& program, const std::vector<CellIndex>& cells) {
  StepBuilder step(program);
  for (const CellIndex cell : cells) {
    const std::optional<CellEntry> solution = solutionEntry(program, cell);
    if (!solution) {
      // The step is committed on this way out too, before the notice, so squares set earlier in
      // the loop are not left in an open step.
      step.commit();
      return tellLocked(program);
    }
    // Both tests are needed: a right letter that is pencilled or was marked wrong still goes
    // through set and becomes revealed.
    if (program.state.cellEntries[cell] == *solution && program.tools.marks[cell] == SquareMark::none) continue;
    step.set(cell, *solution, SquareMark::revealed);
  }
  step.commit();
  tellEnding(program);
}

// The flag is a reference into the program's tools and is flipped first, so both the shown and the
// spoken text describe the new state.
void toggle(Program& program, bool& flag, const char* name, const char* on, const char* off) {
  flag = !flag;
  const std::string state = flag ? "On" : "Off";
  showNotice(program, {std::string(name) + " " + state, flag ? on : off},
             std::string(name) + " " + (flag ? "on. " : "off. ") + (flag ? on : off) + ".");
}

void undoOrRedo(Program& program, bool undo) {
  const bool done = undo ? undoLastStep(program) : redoLastStep(program);
  if (!done) {
    showNotice(program, {undo ? "Nothing To Undo" : "Nothing To Redo"}, undo ? "Nothing to undo." : "Nothing to redo.");
    return;
  }
  // Lets the full-grid notice be told again if the undone or redone step leaves the grid full;
  // tellEnding sets this flag but does not clear it.
  program.tools.toldFull = false;
  tellEnding(program);
}

// A filled cursor square is erased in place. From an empty one the cursor goes back one square in
// the current word and erases there; at the word's first square nothing happens.
void eraseBack(Program& program) {
  const CellIndex cell = program.state.cursorCell;
  if (isSquare(program, cell) && !isEmpty(program, cell)) return eraseCursorSquare(program);
  const std::optional<WordRef> word = currentWord(program);
  if (!word) return;
  const std::vector<CellIndex> cells = wordSquares(program.puzzle, *word);
  const auto at = std::find(cells.begin(), cells.end(), cell);
  if (at == cells.end() || at == cells.begin()) return;
  // The move has to come first, since eraseCursorSquare works on wherever the cursor is.
  goToSquare(program, *(at - 1));
  eraseCursorSquare(program);
}

// A banner of the puzzle's words tells a solved grid as soon as the last
// square is right; the fixed banner stays as it is.
void tellIfSolved(Program& program, bool solved) {
  if (program.look.banner == BannerArt::fixedBanner) return;
  // toldSolved holds the state last drawn, so the panel is redrawn only on a change, in either
  // direction: a solved grid that is then altered gets its unsolved panel back.
  if (solved == program.toldSolved) return;
  program.toldSolved = solved;
  drawSidePanel(program.console.screen, program.puzzle, program.look, solved);
}

// Play stays as it always was until a tool is used in the game: then the
// endings are told too.
bool endingsTold(const Program& program) { return program.tools.used; }

bool gridFull(const Program& program) {
  for (CellIndex cell = 1; cell <= program.puzzle.whiteSquares(); ++cell)
    if (isEmpty(program, cell)) return false;
  return true;
}

}  // namespace

void useTool(Program& program, Tool tool) {
  // Set before the tool runs, so an ending brought about by this very tool, such as a reveal of
  // the whole grid, is already told.
  program.tools.used = true;
  switch (tool) {
    case Tool::help: return showHelp(program);
    case Tool::checkSquare: return check(program, cursorSquare(program), Scope::square);
    case Tool::checkWord: return check(program, currentWordSquares(program), Scope::word);
    case Tool::checkGrid: return check(program, allSquares(program), Scope::grid);
    case Tool::revealSquare: return reveal(program, cursorSquare(program));
    case Tool::revealWord: return reveal(program, currentWordSquares(program));
    case Tool::revealGrid: return reveal(program, allSquares(program));
    case Tool::clueList: return showClueList(program);
    case Tool::solverKeys:
      toggle(program, program.tools.solverKeys, "Solver Keys", "Typing Moves On", "Arrows Move");
      // The current word is shown afresh after the switch, once the flag has its new value.
      return showCurrentWord(program);
    case Tool::pencil: return toggle(program, program.tools.pencil, "Pencil", "Letters Are Guesses", "Letters Are Ink");
    case Tool::undo: return undoOrRedo(program, true);
    case Tool::redo: return undoOrRedo(program, false);
    case Tool::nextWord: return stepWord(program, 1);
    case Tool::previousWord: return stepWord(program, -1);
    case Tool::turnDirection: return turnDirection(program);
    case Tool::eraseBack: return eraseBack(program);
    case Tool::eraseInPlace: return eraseCursorSquare(program);
  }
}

void enterLetter(Program& program, CellEntry letter) {
  const CellIndex cell = program.state.cursorCell;
  // Away from a square the letter goes straight to typeLetter, with no mark, undo step or ending.
  if (!isSquare(program, cell)) return typeLetter(program, letter);
  // The old entry and mark are copied before anything is overwritten, because the undo step needs
  // both.
  const CellEntry before = program.state.cellEntries[cell];
  const SquareMark markBefore = program.tools.marks[cell];
  const SquareMark mark = program.tools.pencil ? SquareMark::pencil : SquareMark::none;
  program.tools.marks[cell] = mark;
  if (mark == SquareMark::none && markBefore == SquareMark::none) {
    typeLetter(program, letter);  // the letter in blue, as play always drew it
  } else {
    // redrawSquare is given only the cell, so the new entry and mark are stored before it is
    // called.
    program.state.cellEntries[cell] = letter;
    redrawSquare(program, cell);
  }
  StepBuilder step(program);
  step.changed(cell, before, markBefore);
  step.commit();
  if (program.tools.solverKeys) moveOn(program);
  tellEnding(program);
}

void eraseCursorSquare(Program& program) {
  const CellIndex cell = program.state.cursorCell;
  eraseSquare(program);
  if (!isSquare(program, cell)) return;
  const CellEntry before = program.state.cellEntries[cell];
  const SquareMark markBefore = program.tools.marks[cell];
  program.state.cellEntries[cell].clear();
  program.tools.marks[cell] = SquareMark::none;
  StepBuilder step(program);
  step.changed(cell, before, markBefore);
  step.commit();
  tellEnding(program);
}

void rebusEntered(Program& program, const CellEntry& before) {
  const CellIndex cell = program.state.cursorCell;
  if (!isSquare(program, cell)) return;
  const SquareMark markBefore = program.tools.marks[cell];
  // The mark changes only with the letters: a revealed rebus square opened and left as it was
  // keeps its colour.
  if (program.state.cellEntries[cell] != before)
    program.tools.marks[cell] = program.tools.pencil ? SquareMark::pencil : SquareMark::none;
  drawLetter(program, program.state.cellEntries[cell], letterColour(program.tools.marks[cell]));
  StepBuilder step(program);
  step.changed(cell, before, markBefore);
  step.commit();
  // Leaving the square's letters unchanged does not count as typing, so the cursor stays.
  if (program.tools.solverKeys && program.state.cellEntries[cell] != before) moveOn(program);
  tellEnding(program);
}

void movedAlong(Program& program, Direction direction) {
  program.tools.direction = direction;
  showCurrentWord(program);
}

void turnDirection(Program& program) {
  const CellIndex cell = program.state.cursorCell;
  const Direction other = program.tools.direction == Direction::across ? Direction::down : Direction::across;
  // A word index of 0 means the square has no word in the other direction; the direction then
  // stays as it was.
  if (isSquare(program, cell) && program.puzzle.wordIndexAt(other, cell) != 0) program.tools.direction = other;
  showCurrentWord(program);
}

void tellEnding(Program& program) {
  const bool solved = gameSolved(program);
  // Kept for countPlayTime, which stops adding time while this is set.
  program.tools.solved = solved;
  // Comes before the test for used tools, so the banner follows the grid even in a game without
  // tools.
  tellIfSolved(program, gridSolved(program.puzzle, program.state));
  if (!endingsTold(program)) return;
  if (solved) {
    if (!program.tools.celebrated) {
      program.tools.celebrated = true;
      showCelebration(program);
    }
    return;
  }
  // Once the game is no longer solved, solving it again brings a new celebration.
  program.tools.celebrated = false;
  if (!gridFull(program) || program.tools.toldFull) return;
  program.tools.toldFull = true;
  // Reached only when gameSolved said no, so a grid whose letters are all right here is held back
  // by its pencilled squares.
  if (gridSolved(program.puzzle, program.state)) {
    showNotice(program, {"Every Letter Is Right,", "But Some Are Pencilled"},
               "Every letter is right, but some are pencilled.");
  } else {
    showNotice(program, {"The grid is full, but", "some letters are wrong"},
               "The grid is full, but some letters are wrong");
  }
}

void countPlayTime(Program& program, bool counts) {
  if (!program.playClock) return;
  const std::int64_t now = program.playClock->shownTenths();
  // A clock reading that has not advanced adds nothing, so play time cannot shrink.
  if (counts && !program.tools.solved && now > program.playClockSeen)
    program.tools.playTenths += now - program.playClockSeen;
  // Updated even when the time is not counted, or a pause would be added at the next read. Seen
  // 100, then 130 while counting adds 30; 200 while not counting adds nothing; 210 while counting
  // adds just 10.
  program.playClockSeen = now;
}

}  // namespace vanto
