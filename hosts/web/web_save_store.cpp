#include "hosts/web/web_save_store.h"

#include "hosts/web/browser.h"

namespace vanto {
namespace {

IoResult failure(browser::SyncFailure why) {
  if (why == browser::SyncFailure::full) return {kDiskFull, "the browser's storage is full"};
  return {kPathAccessError, "the browser's storage cannot be written"};
}

}  // namespace

IoResult WebSaveStore::load(std::string& bytes) {
  if (!browser::loadStorage()) return {kFileNotFound, "the browser gives this page no storage"};
  return file_.load(bytes);
}

IoResult WebSaveStore::store(std::string_view bytes) {
  if (!browser::loadStorage()) return {kPathAccessError, "the browser gives this page no storage"};
  // The writer's flushes reach the storage too, each within its bound; a
  // failed one leaves the earlier file in place.
  IoResult written = file_.store(bytes);
  if (written.ok()) {
    const browser::SyncFailure synced = browser::syncStorage();
    if (synced == browser::SyncFailure::none) return {};
    written = failure(synced);
  } else if (browser::lastSyncFailure() != browser::SyncFailure::none) {
    written = failure(browser::lastSyncFailure());
  }
  // The storage still holds the earlier game (or none): the folder goes back
  // to it, so the file offered for download is the one that is kept and no
  // temporary file stays behind.
  browser::loadStorage();
  return written;
}

}  // namespace vanto
