// The few things the web host asks of the page around it, as plain
// functions: the page's script (web/vanto14-page.js) does the rest. Only
// browser.cpp knows that they are JavaScript.
#pragma once

#include <cstdint>

namespace vanto::browser {

// Milliseconds on the page's monotonic clock.
double nowMs();

// Gives the browser the thread until a key event arrives or `ms` have passed;
// the program's stack waits meanwhile (Asyncify).
void rest(double ms);

// Shows a frame of 640 x height RGBA pixels on the screen canvas.
void present(const std::uint8_t* rgba, int height);

// Whether leaving the page should ask first (a game is being played).
void setLeaveGuard(bool on);

// Whether the page's storage was read at start and can be written.
bool storageAvailable();

// Writes the saved-game folder through to the browser's storage and waits
// until it is there (none) or has failed.
enum class SyncFailure { none = 0, unavailable = 1, full = 2 };
SyncFailure syncStorage();

}  // namespace vanto::browser
