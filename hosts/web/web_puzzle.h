// The puzzle the page plays: Puzzle #14, or one the page hands in (a file
// chosen, dropped or fetched, a puzzle of the series, one opened before),
// with its saved game beside vanto14.sav as the desktop names it. A puzzle
// opened from a file is kept in the storage too (/save/puzzles/DIGEST/NAME,
// as its puzzle record), so that the page lists it with its progress and
// opens it again. The page's
// side is web/vanto14-puzzles.js.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "flow/program.h"
#include "flow/program_listener.h"
#include "hosts/game/played_puzzle.h"
#include "platform/console.h"

namespace vanto {

struct WebPuzzle : PlayedPuzzle {
  std::string bytes;  // its puzzle record, when it is to be kept
};

// Waits until the page has named the puzzle to start with (bounded by the
// page: a puzzle it fetches first).
void awaitStartPuzzle();
// The puzzle the page asked for, if any; taking it ends the request.
std::optional<WebPuzzle> takeAskedPuzzle();

// Whether the page asked for another puzzle during a run.
bool puzzleAsked();
// Ends the run for it between two keys: a game in play is saved as a session
// end saves it, then the page starts afresh with the puzzle asked for. The
// run never goes on.
[[noreturn]] void switchPuzzle(Program* program);

// Keeps the record of a puzzle opened from a file in the storage (bounded);
// the bytes are let go either way.
void keepPuzzleFile(WebPuzzle& puzzle);

// The store of the puzzle's saved game, its folder brought up to date first.
std::unique_ptr<SaveStore> webSaveStoreFor(const WebPuzzle& puzzle);

// Tells the page whether the grid is solved (it says so under the canvas)
// and, when the screen changed, that the progress it lists may have moved.
void tellPuzzleState(const ProgramNews& news, const std::optional<ProgramNews>& before);

}  // namespace vanto
