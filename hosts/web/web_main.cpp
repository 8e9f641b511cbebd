// The page's entry point: runs the program again and again, each run from the
// title, in a page that the browser keeps, once this tab has the game. The
// closing notice stays until a key or a tap starts the next run (which offers
// the saved game again). When another tab takes the game over, the run ends
// as a session end does (a game in play is saved first); the page starts
// afresh if the game comes back. The page's script passes key events, taps
// and the take-over in through the functions exported here. The puzzle a
// run plays is the one the page names as it starts (web_puzzle.h); when it
// asks for another during a run, the game in play is saved as a session end
// saves it and the page starts afresh with that one.
//
// What the page supports: the whole game at the window's pixels, typematic
// repeat, Alt codes, the saved game in the browser's storage, kept as a
// session end keeps it when the tab is hidden or left (no page can show the
// save prompt then). What it lacks: the keyboard lights.
#include <emscripten/emscripten.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "flow/pointer.h"
#include "flow/save_file.h"
#include "flow/tool_keys.h"
#include "hosts/game/game_run.h"
#include "hosts/web/browser.h"
#include "hosts/web/web_play_state.h"
#include "hosts/web/web_print.h"
#include "hosts/web/web_puzzle.h"
#include "hosts/web/web_save_store.h"
#include "hosts/web/web_session.h"
#include "hosts/web/web_tools.h"
#include "puzzle/builtin_puzzle.h"

namespace {

vanto::WebSession* current = nullptr;
bool touchPlay = false;  // the page plays by its on-screen keys
std::string toolButtons;

// KeyboardEvent.code and .key, written here by the page before each call.
constexpr int kKeyTextSize = 64;
char keyTexts[2][kKeyTextSize];

// The flag bits of vantoKeyDown, as the page sets them.
enum : int {
  kShift = 1 << 0,
  kCtrl = 1 << 1,
  kAlt = 1 << 2,
  kMeta = 1 << 3,
  kAltGraph = 1 << 4,
  kRepeat = 1 << 5,
  kCapsLockOn = 1 << 6,
  kNumLockOn = 1 << 7,
  kLocksKnown = 1 << 8,
};

std::string answer;  // what the last exported call of the play state returns

std::string keyText(int which) { return std::string(keyTexts[which], strnlen(keyTexts[which], kKeyTextSize)); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* vantoKeyTexts() { return &keyTexts[0][0]; }

// 1 when the game took the key, so that the page prevents the browser's default.
EMSCRIPTEN_KEEPALIVE int vantoKeyDown(int flags) {
  if (!current) return 0;
  vanto::DomKeyEvent event;
  event.code = keyText(0);
  event.key = keyText(1);
  event.shift = flags & kShift;
  event.ctrl = flags & kCtrl;
  event.alt = flags & kAlt;
  event.meta = flags & kMeta;
  event.altGraph = flags & kAltGraph;
  const vanto::DomLockStates locks{(flags & kLocksKnown) != 0, (flags & kCapsLockOn) != 0, (flags & kNumLockOn) != 0};
  return current->keyDown(event, (flags & kRepeat) != 0, locks) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vantoKeyUp() { return current && current->keyUp(keyText(0)) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void vantoFocusLost() {
  if (current) current->focusLost();
}

// A click or tap on the canvas, in frame pixels.
EMSCRIPTEN_KEEPALIVE void vantoPointerDown(int x, int y) {
  if (current) current->deliverPointer({x, y});
}

// The tools' buttons, from the program's table of tools (web_tools.h).
EMSCRIPTEN_KEEPALIVE const char* vantoToolButtons() {
  toolButtons = vanto::toolButtonsJson();
  return toolButtons.c_str();
}

// A tool's button pressed: the key of that row of the table, as if typed.
EMSCRIPTEN_KEEPALIVE void vantoPressTool(int row) {
  const auto rows = vanto::toolKeys();
  if (current && row >= 0 && row < static_cast<int>(rows.size()))
    current->deliver(rows[static_cast<std::size_t>(row)].press);
}

// Touch play (the page's on-screen keys): the next game starts with the
// solver keys on, so that typing moves on by itself.
EMSCRIPTEN_KEEPALIVE void vantoSetTouchPlay(int on) { touchPlay = on != 0; }

// Keys and taps the program has not taken yet.
EMSCRIPTEN_KEEPALIVE int vantoKeysWaiting() { return current ? static_cast<int>(current->keysWaiting()) : 0; }

// Another tab asks for the game.
EMSCRIPTEN_KEEPALIVE void vantoStopForOtherTab() {
  if (current) current->stopForOtherTab();
}

// The run in play as the page shows it around the canvas (web_play_state.h);
// "" before the first run.
EMSCRIPTEN_KEEPALIVE const char* vantoPlayState() {
  answer = current && current->program() ? vanto::playStateJson(*current->program()) : std::string();
  return answer.c_str();
}

// The named keys the page shows on screen beside the letters, as JSON.
EMSCRIPTEN_KEEPALIVE const char* vantoScreenKeys() {
  answer = vanto::screenKeysJson();
  return answer.c_str();
}

// In play: the cursor to a clue's word (direction 0 across, 1 down), as a tap
// on the word's first empty square puts it there (unless the cursor is there
// already: that tap would turn it), then turned to the clue's way with the
// solver keys on (Enter), as typing then moves along the word. 1 when it goes.
EMSCRIPTEN_KEEPALIVE int vantoGoToClue(int direction, int number) {
  vanto::Program* program = current ? current->program() : nullptr;
  if (!program || program->showing != vanto::Showing::play) return 0;
  const vanto::Direction way = direction == 0 ? vanto::Direction::across : vanto::Direction::down;
  int x = 0;
  int y = 0;
  if (!vanto::clueTarget(*program, way, number, x, y)) return 0;
  if (vanto::cellAtPixel(program->puzzle, {x, y}) != program->state.cursorCell) current->deliverPointer({x, y});
  if (program->tools.solverKeys && program->tools.direction != way) current->deliver({.key = vanto::Key::enter});
  return 1;
}

// The tab is hidden or left: the game in play is written as a session end
// writes it (the bytes Y writes), to the folder alone; the page writes it
// through to the storage. Returns the file's path, "" when nothing is kept.
EMSCRIPTEN_KEEPALIVE const char* vantoSaveNow() {
  answer.clear();
  vanto::Program* program = current ? current->program() : nullptr;
  if (program && vanto::keepsGameOnLeaving(*program)) {
    if (auto* store = dynamic_cast<vanto::WebSaveStore*>(program->console.saves)) {
      answer = store->storeNow(vanto::formatSaveFile(program->state));
    }
  }
  return answer.c_str();
}

}  // extern "C"

int main() {
  // Emscripten starts with a umask that lets nobody read a new file; the
  // saved game gets a desktop's usual permissions instead.
  ::umask(022);
  vanto::browser::awaitTurn();
  vanto::awaitStartPuzzle();
  vanto::WebPuzzle playing;
  if (std::optional<vanto::WebPuzzle> asked = vanto::takeAskedPuzzle()) {
    playing = std::move(*asked);
    vanto::keepPuzzleFile(playing);
  }
  for (;;) {
    vanto::GameRun game(playing, vanto::webSaveStoreFor(playing));
    game.program().options = {vanto::HostKind::page, touchPlay};
    vanto::printPuzzle(game.program().puzzle);
    vanto::WebSession session(game.console());
    game.connect(session, session, &session);
    game.program().playClock = &session.playClock();
    session.followRun(game.program());
    current = &session;
    game.run();
    session.holdUntilKey();
    current = nullptr;
  }
}
