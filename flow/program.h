// The program sequence: the phases of a run in their fixed order, from the
// title screen to the closing notice, over one program-wide record.
#pragma once

#include <cstdint>
#include <string>

#include "art/letter_glyphs.h"
#include "art/look.h"
#include "flow/run_state.h"
#include "flow/tool_state.h"
#include "platform/console.h"
#include "puzzle/clue_book.h"
#include "puzzle/game_state.h"

namespace vanto {

// The phases of a run in their order. runProgram records each as it enters
// it, so whoever ends a run early knows where it stood.
enum class RunPhase {
  title,          // the title and its blinking prompt
  setUp,          // the tables filled and the play screen built
  savedGame,      // the saved game read and shown, with the Continue/Renew prompt
  play,           // the key loop, the solution view included
  savePrompt,     // the save prompt, and the notice of a save that failed
  closingNotice,  // the locks put back and the notice shown
};

// Within the phases, the screen a player sees, for telling it in words
// (screen_description.h).
enum class Showing {
  title,
  play,
  solution,
  continuePrompt,
  savePrompt,
  saveFailed,
  closingNotice,
  help,         // the list of keys (F1)
  clueList,     // every clue (F5)
  toolNotice,   // a tool's words in the side panel, over play
  celebration,  // the solved grid's banner
};

// Which host the program runs in, for the help's list of its keys, clicks
// and taps.
enum class HostKind { keyboard, window, page };

// What a host chooses before the run.
struct ProgramOptions {
  HostKind host = HostKind::keyboard;
  bool solverKeysAtStart = false;  // touch play: typing moves on from the start
};

// Where the host's time comes from: tenths of a second that pass only while
// the program can be seen (the window has the focus, the page is visible).
// The program counts them as play time while the play screen is shown.
class PlayClock {
 public:
  virtual ~PlayClock() = default;
  virtual std::int64_t shownTenths() = 0;
};

class ProgramListener;

// What a run holds: the console it draws on, the puzzle it plays and the
// look it is shown in, the phase it is in, the play state, and the tables
// filled once at set-up.
struct Program {
  Program(Console& c, const Puzzle& played, const Look& shownAs)
      : console(c),
        puzzle(played),
        look(shownAs),
        state(played.whiteSquares()),
        clueBook(played),
        tools(played.whiteSquares()) {}
  Console& console;
  const Puzzle& puzzle;  // outlives the program
  const Look& look;      // outlives the program
  RunPhase phase = RunPhase::title;
  GameState state;
  RunState run;
  ClueBook clueBook;
  LetterGlyphs letterGlyphs;
  Showing showing = Showing::title;
  bool enteringRebus = false;  // Insert was pressed: letters go into one square
  std::string rebusDraft;
  bool toldSolved = false;              // the panel of the puzzle's words says the grid is solved
  ProgramListener* listener = nullptr;  // the host's, told the title, "solved" and the words (program_listener.h)
  ToolState tools;                      // the solver's tools (tool_state.h)
  ProgramOptions options;
  PlayClock* playClock = nullptr;  // the host's; none: the timer stands still
  std::int64_t playClockSeen = 0;  // the clock's count when the program last looked
};

// Runs the whole program and returns its exit code. A host may end it early
// by throwing RunStopped from its key source or timer. Either way the error
// trap is gone when it returns: the console may outlive the program.
int runProgram(Program& program);

// Composes the whole play screen and sets the initial cursor fields.
void buildMainScreen(Program& program);

}  // namespace vanto
