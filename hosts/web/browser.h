// The few things the web host asks of the page around it, as plain
// functions: the page's script (web/vanto14-page.js and its parts) does the
// rest. Only browser.cpp knows that they are JavaScript.
#pragma once

#include <cstdint>
#include <string>

namespace vanto::browser {

// Milliseconds on the page's monotonic clock.
double nowMs();
// Milliseconds the page has been visible (the timer's clock).
double shownMs();
// Shows the time played under the canvas ("12:34"); empty hides it.
void tellPlayTime(const std::string& time);

// Gives the browser the thread until an event arrives or `ms` have passed;
// the program's stack waits meanwhile (Asyncify).
void rest(double ms);

// Shows a frame of 640 x height RGBA pixels on the screen canvas.
void present(const std::uint8_t* rgba, int height);

// Whether leaving the page should ask first (a game is being played).
void setLeaveGuard(bool on);

// Puts the screen in words for screen readers, with which screen it is (the
// number of a Showing), so that the page can offer the keys it asks for.
void tellScreen(int showing, const std::string& words);

// Waits until this tab has the game (no other tab of the page is playing it).
void awaitTurn();
// Lets the game go to the tab that asked for it.
void giveUpTurn();

// Brings the saved-game folder up to what the browser's storage holds,
// waiting for the storage to open first; false when the page has no storage.
// Bounded in time, like every storage call: no answer counts as a failure.
bool loadStorage();

// Waits for the storage to open (bounded); false when the page has none.
bool storageOpened();

// Writes the saved-game folder through to the browser's storage and waits
// until it is there (none) or has failed.
enum class SyncFailure { none = 0, unavailable = 1, full = 2 };
SyncFailure syncStorage();
// Why the last write to the storage that failed did so (the writer's own
// flushes included).
SyncFailure lastSyncFailure();

}  // namespace vanto::browser
