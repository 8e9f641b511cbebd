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
// repeat, Alt codes, the saved game in the browser's storage. What it lacks:
// a save prompt when the tab is closed (a page can only ask the browser's
// own question then), and the keyboard lights.
#include <emscripten/emscripten.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "flow/tool_keys.h"
#include "hosts/game/game_run.h"
#include "hosts/web/browser.h"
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

// Another tab asks for the game.
EMSCRIPTEN_KEEPALIVE void vantoStopForOtherTab() {
  if (current) current->stopForOtherTab();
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
