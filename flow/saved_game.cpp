#include "flow/saved_game.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "art/cursor_mark.h"
#include "art/side_panel.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "flow/save_file.h"
#include "platform/palette.h"
#include "platform/text_rows.h"
#include "puzzle/answer_characters.h"
#include "puzzle/completion.h"

namespace vanto {
namespace {

// Each row is printed as a line. The first row of a question keeps the
// colour in force.
constexpr std::nullopt_t kAsIs = std::nullopt;
constexpr Colour kWords = Colour::yellow;
constexpr Colour kKeys = Colour::red;  // the letters that answer
constexpr RowEnd kLine = RowEnd::nextLine;

// clang-format off
constexpr std::array<TextRow, 6> kSavePrompt = {{
    {11, 54, {{{"         ", kAsIs}}},  kLine},
    {12, 54, {{{" Want To ", kWords}}}, kLine},
    {13, 54, {{{"  Save?  ", kWords}}}, kLine},
    {14, 54, {{{"         ", kWords}}}, kLine},
    {15, 54, {{{"   Y/N   ", kWords}}}, kLine},
    {16, 54, {{{"         ", kWords}}}, kLine},
}};

constexpr std::array<TextRow, 8> kContinuePrompt = {{
    {11, 54, {{{"           ", kAsIs}}},                                        kLine},
    {12, 54, {{{"  Want To  ", kWords}}},                                       kLine},
    {13, 54, {{{"  C",         kKeys},  {"ontinue ", kWords}}},                 kLine},
    {14, 54, {{{"     OR    ", kWords}}},                                       kLine},
    {15, 54, {{{"    R",       kKeys},  {"enew  ",   kWords}}},                 kLine},
    {16, 54, {{{"           ", kWords}}},                                       kLine},
    {17, 54, {{{"    C",       kKeys},  {"/",        kWords}, {"R    ", kKeys}}}, kLine},
    {18, 54, {{{"           ", kWords}}},                                       kLine},
}};

// Told when a save fails, in the save prompt's place and manner.
constexpr std::array<TextRow, 6> kSaveFailedNotice = {{
    {11, 52, {{{"             ", kWords}}}, kLine},
    {12, 52, {{{"  Could Not  ", kWords}}}, kLine},
    {13, 52, {{{"  Save Game! ", kWords}}}, kLine},
    {14, 52, {{{"             ", kWords}}}, kLine},
    {15, 52, {{{"Press Any Key", kKeys}}},  kLine},
    {16, 52, {{{"             ", kWords}}}, kLine},
}};
// clang-format on

// The answers to the prompts, as capitals: either case is taken.
constexpr KeyCode kYesKey = KeyCode::character('Y');
constexpr KeyCode kNoKey = KeyCode::character('N');
constexpr KeyCode kContinueKey = KeyCode::character('C');
constexpr KeyCode kRenewKey = KeyCode::character('R');

// Waits for one of two answers; every other key is ignored.
KeyCode waitForChoice(Keyboard& keyboard, KeyCode first, KeyCode second) {
  for (;;) {
    const KeyCode key = keyboard.waitKey().upperCased();
    if (key == first || key == second) return key;
  }
}

CellEntry entryFromByte(const Puzzle& puzzle, const SaveFileContents& contents, int cell, bool& hasProgress) {
  if (cell > static_cast<int>(contents.squares.size())) {
    hasProgress = true;  // a short line still counts as progress
    return {};
  }
  const char byte = contents.squares[static_cast<std::size_t>(cell - 1)];
  if (byte == kEmptySquareByte) return {};
  hasProgress = true;
  // Several letters, when line 3 has them for this square and they start
  // with its letter.
  for (const auto& [rebusCell, letters] : contents.rebusEntries) {
    const CellEntry rebus = CellEntry::ofLetters(letters);
    if (rebusCell == cell && rebus.letter() == byte && squareTakes(puzzle, cell, rebus)) return rebus;
  }
  // Anything the square does not take cannot be its entry: the square stays empty.
  const CellEntry entry = CellEntry::of(byte);
  return squareTakes(puzzle, cell, entry) ? entry : CellEntry();
}

}  // namespace

ScopedErrorTrap errorTrap(Program& program) {
  RunState& run = program.run;
  return {program.console.errors, [&run](int number) { run.lastError = number; }};
}

namespace {

// A console without a store keeps no saved game: there is none to load, and
// a save fails.
IoResult loadFromStore(Program& program, std::string& bytes) {
  if (!program.console.saves) return {kFileNotFound, "no saved game is kept"};
  return program.console.saves->load(bytes);
}
IoResult writeToStore(Program& program, std::string_view bytes) {
  if (!program.console.saves) return {kPathAccessError, "no saved game is kept"};
  return program.console.saves->store(bytes);
}

}  // namespace

void loadSavedGame(Program& program) {
  GameState& state = program.state;
  RunState& run = program.run;
  Screen& screen = program.console.screen;

  std::string bytes;
  const IoResult opened = loadFromStore(program, bytes);
  if (opened.error != 0) {
    // Missing, or there but unreadable: either way there is no saved game.
    program.console.errors.raise(opened.error);
    run.resumed = false;
    return;
  }
  const SaveFileContents contents = parseSaveFile(bytes, program.puzzle.whiteSquares());
  run.savedCursorCell = contents.cursorCell;

  run.resumed = true;
  run.cluesFollowCursor = false;
  for (int cell = 1; cell <= program.puzzle.whiteSquares(); ++cell) {
    const CellEntry entry = entryFromByte(program.puzzle, contents, cell, run.fileHasProgress);
    state.cursorCell = cell;
    placeCursor(program);
    state.cellEntries[cell] = entry;
    drawLetter(program, entry);
  }

  if (run.fileHasProgress) {
    run.resumed = true;
    state.cursorCell = run.savedCursorCell;
    run.cluesFollowCursor = true;
    placeCursor(program);
    drawCursorMark(state, program.puzzle, screen.surface);
    offerContinueOrRenew(program);
    drawSidePanel(screen, program.puzzle, program.look, gridSolved(program.puzzle, state));
  } else {
    run.resumed = false;
  }
}

void offerContinueOrRenew(Program& program) {
  GameState& state = program.state;
  RunState& run = program.run;
  Screen& screen = program.console.screen;
  drawPanelArea(screen.surface);
  printRows(screen.text, kContinuePrompt);
  program.showing = Showing::continuePrompt;

  if (waitForChoice(program.console.keyboard, kContinueKey, kRenewKey) == kRenewKey) {
    run.cluesFollowCursor = false;
    for (int cell = 1; cell <= program.puzzle.whiteSquares(); ++cell) {
      state.cellEntries[cell].clear();
      state.cursorCell = cell;
      placeCursor(program);
      wipeLetter(program);
    }
    state.cursorCell = run.savedCursorCell;
    run.cluesFollowCursor = true;
    placeCursor(program);
    eraseCursorMark(state, program.puzzle, screen.surface);
    run.resumed = false;
  } else {
    state.cursorCell = run.savedCursorCell;
    run.cluesFollowCursor = true;
    placeCursor(program);
    drawCursorMark(state, program.puzzle, screen.surface);
    run.resumed = true;
  }
  program.showing = Showing::play;
}

bool offerSave(Program& program) {
  Screen& screen = program.console.screen;
  drawPanelArea(screen.surface);
  printRows(screen.text, kSavePrompt);
  program.showing = Showing::savePrompt;
  if (waitForChoice(program.console.keyboard, kYesKey, kNoKey) == kNoKey) return true;
  return writeSavedGame(program);
}

bool writeSavedGame(Program& program) {
  // The store tells the failure where its host tells things; the player
  // gets the notice.
  const IoResult written = writeToStore(program, formatSaveFile(program.state));
  if (written.ok()) return true;

  program.console.errors.raise(written.error);
  Screen& screen = program.console.screen;
  drawPanelArea(screen.surface);
  printRows(screen.text, kSaveFailedNotice);
  program.showing = Showing::saveFailed;
  program.console.keyboard.waitAnyKey();
  return false;
}

}  // namespace vanto
