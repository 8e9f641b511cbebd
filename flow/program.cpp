// The program sequence and the composition of the play screen. Each phase is
// a function of its own; this file keeps their order.
#include "flow/program.h"

#include "art/clue_labels.h"
#include "art/cursor_mark.h"
#include "art/grid_drawing.h"
#include "art/header_bar.h"
#include "art/side_lettering.h"
#include "art/side_panel.h"
#include "flow/closing_screen.h"
#include "flow/clue_lines.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "flow/keyboard_locks.h"
#include "flow/panels.h"
#include "flow/program_listener.h"
#include "flow/saved_game.h"
#include "flow/title_phase.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr int kExitCode = 0;            // every run that ends by itself
constexpr int kSaveFailedExitCode = 1;  // ... but Y at the save prompt could not save the game

// What the title left is cleared while its viewport (the whole screen) is
// still in force; then the locks are set for play and the whole screen is
// made blank and the current viewport again.
void prepareForPlay(Program& program) {
  Screen& screen = program.console.screen;
  screen.surface.clearViewport();
  takeKeyboardLocks(program.run, program.console.keyboard);
  screen.surface.resetViewport();
  screen.clearScreen();
}

// The run's tables, made empty and then filled once: the clue texts, then
// the letter glyphs.
void setUpTables(Program& program) {
  program.letterGlyphs = {};
  program.state.cellEntries.assign(program.state.cellEntries.size(), CellEntry());
  program.clueBook = ClueBook(program.puzzle);
  fillClueBook(program.clueBook);
  fillLetterGlyphs(program.letterGlyphs);
}

// A game not continued from the saved one starts on square 1, with its mark
// and its clues; from here on the clue lines follow the cursor.
void startOnFirstSquare(Program& program) {
  GameState& state = program.state;
  state.cursorCell = 1;
  program.run.cluesFollowCursor = true;
  placeCursor(program);
  drawCursorMark(state, program.puzzle, program.console.screen.surface);
}

// The closing notice ends every run, after play or straight from the title.
int endProgram(Program& program, int exitCode = kExitCode) {
  program.phase = RunPhase::closingNotice;
  program.showing = Showing::closingNotice;
  showClosingScreen(program);
  tellListener(program);
  return exitCode;
}

}  // namespace

int runProgram(Program& program) {
  const ListenedKeys listened(program);
  program.phase = RunPhase::title;
  program.showing = Showing::title;
  program.console.screen.setDisplayMode(DisplayMode::graphics);
  // Esc on the title ends the run at once: the locks are not touched and the
  // saved game is neither read nor written.
  if (runTitle(program.console, program.puzzle) == kEscapeKey) return endProgram(program);

  program.phase = RunPhase::setUp;
  program.showing = Showing::play;
  prepareForPlay(program);
  setUpTables(program);
  buildMainScreen(program);

  // Failures are trapped from the saved game's opening to the end of the
  // run, and no longer: the console outlives the run.
  const ScopedErrorTrap trap = errorTrap(program);
  program.phase = RunPhase::savedGame;
  loadSavedGame(program);
  if (!program.run.resumed) startOnFirstSquare(program);

  program.phase = RunPhase::play;
  runKeyLoop(program);
  program.phase = RunPhase::savePrompt;
  const bool saved = offerSave(program);
  return endProgram(program, saved ? kExitCode : kSaveFailedExitCode);
}

void buildMainScreen(Program& program) {
  Screen& screen = program.console.screen;
  GameState& state = program.state;

  drawHeaderBar(screen, program.puzzle);
  drawGrid(screen.surface, program.puzzle);  // its viewport and window stay for the rest of play
  drawClueLabels(screen, program.puzzle, program.look);
  drawSideLettering(screen.surface, program.puzzle);
  drawSidePanel(screen, program.puzzle, program.look, false);

  // The cursor starts on square 1, at its anchor; its mark comes later.
  state.cursorCell = 1;
  state.cursorX = static_cast<std::int16_t>(anchorX(program.puzzle, state.cursorCell));
  state.cursorY = static_cast<std::int16_t>(anchorY(program.puzzle, state.cursorCell));

  // The boxes are printed over whatever the clue lines showed.
  program.run.acrossLine = {};
  program.run.downLine = {};
  drawPanels(screen.text, program.clueBook);

  state.acrossIndex = 1;
  state.downIndex = 1;
  updateDownClueNumber(state, program.clueBook);
  showDownClue(program);
  updateAcrossClueNumber(state, program.clueBook);
  showAcrossClue(program);
}

}  // namespace vanto
