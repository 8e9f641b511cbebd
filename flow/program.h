// The program sequence: the phases of a run in their fixed order, from the
// title screen to the closing notice, over one program-wide record.
#pragma once

#include "art/letter_glyphs.h"
#include "platform/console.h"
#include "puzzle/clue_book.h"
#include "puzzle/game_state.h"

namespace vanto {

// The screen a player sees, for telling it in words (screen_description.h).
enum class Showing { title, play, solution, continuePrompt, savePrompt, saveFailed, closingNotice };

// What a run holds: the console it draws on, the play state, and the tables
// filled once at set-up.
struct Program {
  explicit Program(Console& c) : console(c) {}
  Console& console;
  GameState state;
  ClueBook clueBook;
  LetterGlyphs letterGlyphs;
  bool playing = false;  // from the key loop on, through the save prompt
  Showing showing = Showing::title;
};

// Runs the whole program and returns its exit code. A host may end it early
// by throwing RunStopped from its key source or timer. Either way the error
// trap is gone when it returns: the console may outlive the program.
int runProgram(Program& program);

// Composes the whole play screen and sets the initial cursor fields.
void buildMainScreen(Program& program);

}  // namespace vanto
