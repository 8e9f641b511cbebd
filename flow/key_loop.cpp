// The key loop compares each key against its table top to bottom; the first
// row that matches is carried out.
#include "flow/key_loop.h"

#include <array>

#include "art/cursor_mark.h"
#include "art/letter_glyphs.h"
#include "flow/clue_lines.h"
#include "flow/cursor.h"
#include "flow/pointer.h"
#include "flow/solution_phase.h"
#include "flow/tool_keys.h"
#include "flow/tool_notices.h"
#include "flow/tool_squares.h"
#include "flow/tools.h"
#include "platform/palette.h"
#include "puzzle/answer_characters.h"
#include "puzzle/completion.h"

namespace vanto {
namespace {

// A damaged saved game can leave the cursor outside the numbering; its entry
// then has no slot, and the screen work alone is done.
CellEntry* cursorEntry(GameState& state) {
  if (state.cursorCell < 1 || state.cursorCell >= static_cast<int>(state.cellEntries.size())) return nullptr;
  return &state.cellEntries[state.cursorCell];
}

// The character a key types into the cursor square, or 0 where the square
// takes none: a capital anywhere, a digit or a sign in a square whose answer
// has one.
char typedCharacter(const Program& program, KeyCode key) {
  if (!key.isCharacter()) return 0;
  const char character = static_cast<char>(key.value());
  return squareTakes(program.puzzle, program.state.cursorCell, character) ? character : 0;
}

// What a key does in play, and whether play goes on after it.
enum class Play { goesOn, ends };
using KeyAction = Play (*)(Program&);

// A move also sets the direction of the current word.
Play move(Program& program, void (*step)(Program&), Direction along) {
  eraseCursorMark(program.state, program.puzzle, program.console.surface());
  step(program);
  movedAlong(program, along);
  return Play::goesOn;
}

Play showSolutionView(Program& program) {
  program.showing = Showing::solution;
  countPlayTime(program, true);
  showSolution(program.console, program.puzzle, program.look, gridSolved(program.puzzle, program.state));
  countPlayTime(program, false);
  program.showing = Showing::play;
  return Play::goesOn;
}
// A press on the cursor's own square turns the direction.
Play moveCursorToPointer(Program& program) {
  const PointerPress where = program.console.keyboard.lastPointer();
  if (cellAtPixel(program.puzzle, where) == program.state.cursorCell) {
    turnDirection(program);
    return Play::goesOn;
  }
  pointAt(program, where);
  showCurrentWord(program);
  return Play::goesOn;
}
Play moveCursorUp(Program& program) { return move(program, moveUp, Direction::down); }
Play moveCursorDown(Program& program) { return move(program, moveDown, Direction::down); }
Play moveCursorRight(Program& program) { return move(program, moveRight, Direction::across); }
Play moveCursorLeft(Program& program) { return move(program, moveLeft, Direction::across); }
Play quit(Program& program) {
  program.run.quitRequested = true;
  return Play::ends;
}
// The screen first, the entry afterwards.
Play eraseEntry(Program& program) {
  eraseCursorSquare(program);
  return Play::goesOn;
}

// PgDn shows the next two rows of clues longer than the wide boxes' rows
// (Tab is left to the page, whose focus it moves).
Play showMoreOfClues(Program& program) {
  if (!program.clueBook.wideBoxes()) return Play::goesOn;
  ++program.run.cluePage;
  showAcrossClue(program);
  showDownClue(program);
  return Play::goesOn;
}

// A rebus square: Insert, then its letters (digits and signs where the square
// takes them; the
// square shows them as they come; Backspace takes the last back), then Enter
// or Insert again. Esc leaves the square as it was; any other key first puts
// the letters in and then does what it does.
constexpr KeyCode kInsertKey = KeyCode::scanCode(82);
constexpr KeyCode kEnterKey = KeyCode::character(std::uint8_t{13});
constexpr KeyCode kBackspaceKey = KeyCode::character(std::uint8_t{8});
constexpr KeyCode kPageDownKey = KeyCode::scanCode(81);

void showRebusDraft(Program& program) {
  eraseSquare(program);
  drawLetter(program, CellEntry::ofLetters(program.rebusDraft));
}

void endRebus(Program& program, bool keep) {
  program.enteringRebus = false;
  CellEntry* entry = cursorEntry(program.state);
  const CellEntry typed = CellEntry::ofLetters(program.rebusDraft);
  const CellEntry before = entry ? *entry : CellEntry();
  eraseSquare(program);
  if (keep && entry) *entry = typed;
  if (entry) rebusEntered(program, before);
}

// Offered where a square's erase repaints it whole: the fill bounded by black
// that the fixed labels need reaches only a letter that keeps off the letter
// origin, and a rebus's letters, fitted to the square, do not.
Play startRebus(Program& program) {
  if (program.look.erase != LetterErase::repaintSquare) return Play::goesOn;
  program.enteringRebus = true;
  program.rebusDraft.clear();
  showRebusDraft(program);
  return Play::goesOn;
}

// Whether the key was a part of the rebus being entered.
bool takenByRebus(Program& program, KeyCode key) {
  if (!program.enteringRebus) return false;
  if (const char character = typedCharacter(program, key)) {
    if (static_cast<int>(program.rebusDraft.size()) < CellEntry::kMostLetters) {
      program.rebusDraft += character;
      showRebusDraft(program);
    }
    return true;
  }
  if (key == kBackspaceKey) {
    if (!program.rebusDraft.empty()) program.rebusDraft.pop_back();
    showRebusDraft(program);
    return true;
  }
  const bool ends = key == kEnterKey || key == kInsertKey || key == kEscapeKey;
  endRebus(program, key != kEscapeKey);
  return ends;
}

struct KeyRow {
  KeyCode key;
  KeyAction action;
};

// The keys of play, tried top to bottom. A character not found here is typed
// into the cursor square if the square takes it; any other key does nothing.
// clang-format off
constexpr std::array<KeyRow, 11> kPlayKeys = {{
    {kBackslashKey,  showSolutionView},
    {kSlashKey,      showSolutionView},
    {kUpArrowKey,    moveCursorUp},
    {kDownArrowKey,  moveCursorDown},
    {kRightArrowKey, moveCursorRight},
    {kLeftArrowKey,  moveCursorLeft},
    {kEscapeKey,     quit},
    {kSpaceKey,      eraseEntry},
    {kPointerKey,    moveCursorToPointer},
    {kInsertKey,     startRebus},
    {kPageDownKey,   showMoreOfClues},
}};
// clang-format on

Play actOn(Program& program, KeyCode key) {
  // A poll that found no key (a live host polls between a player's keys)
  // does nothing; above all it leaves a rebus being entered open.
  if (key.empty()) return Play::goesOn;
  // A tool's notice goes with the next key, which then acts; the solved
  // grid's banner is left by a key of its own.
  if (program.tools.notice == PanelNotice::celebration) {
    clearNotice(program);
    return Play::goesOn;
  }
  clearNotice(program);
  if (takenByRebus(program, key)) return Play::goesOn;
  for (const KeyRow& row : kPlayKeys) {
    if (row.key == key) return row.action(program);
  }
  if (const ToolKey* tool = toolForKey(key, program.tools.solverKeys)) {
    useTool(program, tool->tool);
    return Play::goesOn;
  }
  if (const char character = typedCharacter(program, key)) enterLetter(program, CellEntry::of(character));
  return Play::goesOn;
}

}  // namespace

void runKeyLoop(Program& program) {
  // Upper-casing leaves scan codes alone: capitalised, the second byte of
  // Alt+F1, F4, F6 and F9 would pass for the four arrows.
  // Touch play starts with the solver keys on: typing moves on by itself.
  if (program.options.solverKeysAtStart && !program.tools.solverKeys) {
    program.tools.solverKeys = true;
    program.tools.used = true;
    showCurrentWord(program);
  }
  countPlayTime(program, false);
  for (;;) {
    const KeyCode key = program.console.keyboard.pollKey().upperCased();
    countPlayTime(program, true);
    if (actOn(program, key) == Play::ends) return;
  }
}

void eraseSquare(Program& program) {
  wipeLetter(program);
  drawCursorMark(program.state, program.puzzle, program.console.surface());
}

void typeLetter(Program& program, CellEntry letter) {
  CellEntry* entry = cursorEntry(program.state);
  if (entry == nullptr || !entry->empty()) eraseSquare(program);
  if (entry) *entry = letter;
  drawLetter(program, letter);
}

}  // namespace vanto
