// The JavaScript halves of browser.h. Each calls into the page's script
// (Module.vanto, set up by web/vanto14-page.js), so the page's behaviour
// lives in one place and these stay one-liners.
#include "hosts/web/browser.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(double, vanto_now_ms, (), { return performance.now(); });
EM_ASYNC_JS(void, vanto_rest, (double ms), { await Module.vanto.rest(ms); });
EM_JS(void, vanto_present, (const std::uint8_t* rgba, int height), { Module.vanto.present(rgba, height); });
EM_JS(void, vanto_set_leave_guard, (int on), { Module.vanto.leaveGuard = !!on; });
EM_JS(int, vanto_storage_available, (), { return Module.vanto.storageAvailable ? 1 : 0; });
EM_ASYNC_JS(int, vanto_sync_storage, (), { return await Module.vanto.syncStorage(); });
// clang-format on

namespace vanto::browser {

double nowMs() { return vanto_now_ms(); }
void rest(double ms) { vanto_rest(ms); }
void present(const std::uint8_t* rgba, int height) { vanto_present(rgba, height); }
void setLeaveGuard(bool on) { vanto_set_leave_guard(on ? 1 : 0); }
bool storageAvailable() { return vanto_storage_available() != 0; }
SyncFailure syncStorage() { return static_cast<SyncFailure>(vanto_sync_storage()); }

}  // namespace vanto::browser
