#include "hosts/web/web_save_store.h"

#include <unistd.h>

#include "hosts/web/browser.h"

namespace vanto {

IoResult WebSaveStore::store(std::string_view bytes) {
  if (!browser::storageAvailable()) return {kPathAccessError, "the browser gives this page no storage"};
  std::string earlier;
  const bool hadEarlier = file_.load(earlier).ok();
  if (IoResult written = file_.store(bytes); !written.ok()) return written;

  const browser::SyncFailure failure = browser::syncStorage();
  if (failure == browser::SyncFailure::none) return {};
  // The storage still holds the earlier game: the folder goes back to it, so
  // that the file offered for download is the one that is kept.
  if (hadEarlier) {
    file_.store(earlier);
  } else {
    ::unlink(file_.where().c_str());
  }
  if (failure == browser::SyncFailure::full) return {kDiskFull, "the browser's storage is full"};
  return {kPathAccessError, "the browser's storage cannot be written"};
}

}  // namespace vanto
