// The JavaScript halves of browser.h. Each calls into the page's script
// (Module.vanto, set up by web/vanto14-page.js), so the page's behaviour
// lives in one place and these stay one-liners.
#include "hosts/web/browser.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(double, vanto_now_ms, (), { return performance.now(); });
EM_JS(double, vanto_shown_ms, (), { return Module.vanto.shownMs(); });
// UTF8ToString copies the text into a JavaScript string during the call, up to the first NUL, so
// the pointer need not outlive it.
EM_JS(void, vanto_tell_play_time, (const char* time), { Module.vanto.tellPlayTime(UTF8ToString(time)); });
// The C++ stack is suspended until the promise settles, while the page's events still run, so
// exported functions such as vantoKeyDown can change the session before this returns.
EM_ASYNC_JS(void, vanto_rest, (double ms), { await Module.vanto.rest(ms); });
// Only an address in the program's memory is passed, with no width: the script has to count on
// rows of 640 pixels, 4 bytes each.
EM_JS(void, vanto_present, (const std::uint8_t* rgba, int height), { Module.vanto.present(rgba, height); });
EM_JS(void, vanto_set_leave_guard, (int on), { Module.vanto.leaveGuard = !!on; });
EM_JS(void, vanto_tell_screen, (int showing, const char* words), { Module.vanto.tellScreen(showing, UTF8ToString(words)); });
EM_ASYNC_JS(void, vanto_await_turn, (), { await Module.vanto.awaitTurn(); });
EM_JS(void, vanto_give_up_turn, (), { Module.vanto.giveUpTurn(); });
// The await has to come before the test: a promise is itself truthy, so testing it directly would
// give 1 even for a failed load.
EM_ASYNC_JS(int, vanto_load_storage, (), { return (await Module.vanto.loadStorage()) ? 1 : 0; });
EM_ASYNC_JS(int, vanto_storage_opened, (), { return (await Module.vanto.storageOpened()) ? 1 : 0; });
EM_ASYNC_JS(int, vanto_sync_storage, (), { return await Module.vanto.syncStorage(); });
EM_JS(int, vanto_last_sync_failure, (), { return Module.vanto.lastSyncFailure; });
// clang-format on

namespace vanto::browser {

double nowMs() { return vanto_now_ms(); }
double shownMs() { return vanto_shown_ms(); }
void tellPlayTime(const std::string& time) { vanto_tell_play_time(time.c_str()); }
void rest(double ms) { vanto_rest(ms); }
void present(const std::uint8_t* rgba, int height) { vanto_present(rgba, height); }
void setLeaveGuard(bool on) { vanto_set_leave_guard(on ? 1 : 0); }
void tellScreen(int showing, const std::string& words) { vanto_tell_screen(showing, words.c_str()); }
void awaitTurn() { vanto_await_turn(); }
void giveUpTurn() { vanto_give_up_turn(); }
bool loadStorage() { return vanto_load_storage() != 0; }
bool storageOpened() { return vanto_storage_opened() != 0; }
// The cast checks nothing, so the script's numbers must keep to SyncFailure's values: 2, for
// example, becomes full.
SyncFailure syncStorage() { return static_cast<SyncFailure>(vanto_sync_storage()); }
SyncFailure lastSyncFailure() { return static_cast<SyncFailure>(vanto_last_sync_failure()); }

}  // namespace vanto::browser
