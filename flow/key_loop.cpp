// The key loop compares each key against its table top to bottom; the first
// row that matches is carried out.
#include "flow/key_loop.h"

#include <array>

#include "art/letter_glyphs.h"
#include "flow/pointer.h"
#include "flow/solution_phase.h"
#include "platform/palette.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

constexpr Colour kLetterColour = Colour::blue;
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square

// A damaged saved game can leave the cursor outside the numbering; its entry
// then has no slot, and the screen work alone is done.
CellEntry* cursorEntry(GameState& state) {
  if (state.cursorCell < 1 || state.cursorCell >= static_cast<int>(state.cellEntries.size())) return nullptr;
  return &state.cellEntries[state.cursorCell];
}

PointSpec letterOrigin(const GameState& state) { return PointSpec::at(state.cursorX + 1, state.cursorY - 2); }

// What a key does in play, and whether play goes on after it.
enum class Play { goesOn, ends };
using KeyAction = Play (*)(Program&);

Play move(Program& program, void (*step)(GameState&, const ClueBook&, Screen&)) {
  eraseCursorMark(program.state, program.clueBook, program.console.surface());
  step(program.state, program.clueBook, program.console.screen);
  return Play::goesOn;
}

Play showSolutionView(Program& program) {
  program.showing = Showing::solution;
  showSolution(program.console);
  program.showing = Showing::play;
  return Play::goesOn;
}
Play moveCursorToPointer(Program& program) {
  pointAt(program, program.console.keyboard.lastPointer());
  return Play::goesOn;
}
Play moveCursorUp(Program& program) { return move(program, moveUp); }
Play moveCursorDown(Program& program) { return move(program, moveDown); }
Play moveCursorRight(Program& program) { return move(program, moveRight); }
Play moveCursorLeft(Program& program) { return move(program, moveLeft); }
Play quit(Program& program) {
  program.state.quitRequested = true;
  return Play::ends;
}
// The screen first, the entry afterwards.
Play eraseEntry(Program& program) {
  eraseSquare(program);
  if (CellEntry* entry = cursorEntry(program.state)) entry->clear();
  return Play::goesOn;
}

struct KeyRow {
  KeyCode key;
  KeyAction action;
};

// The keys of play, tried top to bottom. A capital letter not found here is
// typed into the cursor square; any other key does nothing.
// clang-format off
constexpr std::array<KeyRow, 9> kPlayKeys = {{
    {kBackslashKey,  showSolutionView},
    {kSlashKey,      showSolutionView},
    {kUpArrowKey,    moveCursorUp},
    {kDownArrowKey,  moveCursorDown},
    {kRightArrowKey, moveCursorRight},
    {kLeftArrowKey,  moveCursorLeft},
    {kEscapeKey,     quit},
    {kSpaceKey,      eraseEntry},
    {kPointerKey,    moveCursorToPointer},
}};
// clang-format on

Play actOn(Program& program, KeyCode key) {
  for (const KeyRow& row : kPlayKeys) {
    if (row.key == key) return row.action(program);
  }
  if (key.isCapitalLetter()) typeLetter(program, CellEntry::of(static_cast<char>(key.value())));
  return Play::goesOn;
}

}  // namespace

void runKeyLoop(Program& program) {
  // Upper-casing leaves scan codes alone: capitalised, the second byte of
  // Alt+F1, F4, F6 and F9 would pass for the four arrows.
  for (;;) {
    const KeyCode key = program.console.keyboard.pollKey().upperCased();
    if (actOn(program, key) == Play::ends) return;
  }
}

void wipeLetter(Program& program) {
  Surface& surface = program.console.surface();
  // The fill is bounded by black, so it stays inside the square and leaves its
  // black label standing while the blue letter and the red mark turn grey.
  surface.plot(letterOrigin(program.state), kSquareColour);
  surface.floodFill(letterOrigin(program.state), kSquareColour, Colour::black);
}

void drawLetter(Program& program, CellEntry entry) {
  Surface& surface = program.console.surface();
  surface.plot(letterOrigin(program.state), kSquareColour);  // places the pen without a mark
  drawLetterGlyph(surface, program.letterGlyphs, entry, kLetterColour);
}

void eraseSquare(Program& program) {
  wipeLetter(program);
  drawCursorMark(program.state, program.clueBook, program.console.surface());
}

void typeLetter(Program& program, CellEntry letter) {
  CellEntry* entry = cursorEntry(program.state);
  if (entry == nullptr || !entry->empty()) eraseSquare(program);
  if (entry) *entry = letter;
  drawLetter(program, letter);
}

}  // namespace vanto
