// The key loop compares each key against its table top to bottom; the first
// row that matches is carried out.
#include "flow/key_loop.h"

#include "art/letter_glyphs.h"
#include "art/side_panel.h"
#include "platform/palette.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

constexpr Colour kLetterColour = Colour::blue;
constexpr Colour kSquareColour = Colour::lightGrey;  // an empty square

bool isSolutionKey(const KeyCode& key) { return key == "\\" || key == "/"; }

// One byte from "A" to "Z", compared as an unsigned byte so that codes above
// 127 never pass for letters.
bool isLetterKey(const KeyCode& key) {
  if (key.size() != 1) return false;
  const auto code = static_cast<unsigned char>(key[0]);
  return code >= 'A' && code <= 'Z';
}

// A damaged saved game can leave the cursor outside the numbering; its entry
// then has no slot, and the screen work alone is done.
CellEntry* cursorEntry(GameState& state) {
  if (state.cursorCell < 1 || state.cursorCell > kWhiteSquares) return nullptr;
  return &state.cellEntries[state.cursorCell];
}

PointSpec letterOrigin(const GameState& state) { return PointSpec::at(state.cursorX + 1, state.cursorY - 2); }

void move(Program& program, void (*step)(GameState&, const ClueBook&, Screen&)) {
  eraseCursorMark(program.state, program.console.surface());
  step(program.state, program.clueBook, program.console.screen);
}

}  // namespace

void runKeyLoop(Program& program) {
  GameState& state = program.state;
  for (;;) {
    // Only a one-byte key is a character to capitalise. The second byte of a
    // two-byte key is a scan code: capitalised, Alt+F1, F4, F6 and F9 would
    // pass for the four arrows.
    const KeyCode polled = program.console.keyboard.pollKey();
    const KeyCode key = polled.size() == 1 ? upperCase(polled) : polled;
    if (isSolutionKey(key)) {
      showSolution(program.console);
    } else if (key == kUpArrowKey) {
      move(program, moveUp);
    } else if (key == kDownArrowKey) {
      move(program, moveDown);
    } else if (key == kRightArrowKey) {
      move(program, moveRight);
    } else if (key == kLeftArrowKey) {
      move(program, moveLeft);
    } else if (key == kEscapeKey) {
      state.quitRequested = 1;
      return;
    } else if (key == kSpaceKey) {
      // The screen first, the entry afterwards.
      eraseSquare(program);
      if (CellEntry* entry = cursorEntry(state)) entry->clear();
    } else if (isLetterKey(key)) {
      typeLetter(program, key);
    }
  }
}

void wipeLetter(Program& program) {
  Surface& surface = program.console.surface();
  // The fill is bounded by black, so it stays inside the square and leaves its
  // black label standing while the blue letter and the red mark turn grey.
  surface.plot(letterOrigin(program.state), kSquareColour);
  surface.floodFill(letterOrigin(program.state), kSquareColour, Colour::black);
}

void drawLetter(Program& program, const CellEntry& entry) {
  Surface& surface = program.console.surface();
  surface.plot(letterOrigin(program.state), kSquareColour);  // places the pen without a mark
  drawLetterGlyph(surface, program.letterGlyphs, entry, kLetterColour);
}

void eraseSquare(Program& program) {
  wipeLetter(program);
  drawCursorMark(program.state, program.console.surface());
}

void typeLetter(Program& program, const CellEntry& letter) {
  CellEntry* entry = cursorEntry(program.state);
  if (entry == nullptr || !entry->empty()) eraseSquare(program);
  if (entry) *entry = letter;
  drawLetter(program, letter);
}

}  // namespace vanto
