#include "hosts/web/web_save_store.h"

#include <unistd.h>

#include "flow/save_file.h"
#include "hosts/web/browser.h"

namespace vanto {

namespace {

// The numbers a failed desktop save reports for the same troubles.
constexpr int kDiskFull = 61;
constexpr int kPathAccessError = 75;

}  // namespace

std::string WebSaveStore::path() { return std::string(kWebSaveFolder) + "/" + std::string(kSaveFileName); }

IoResult WebSaveStore::load(std::string& bytes) { return readSaveFile(path(), bytes); }

IoResult WebSaveStore::store(std::string_view bytes) {
  if (!browser::storageAvailable()) return {kPathAccessError, "the browser gives this page no storage"};
  std::string earlier;
  const bool hadEarlier = readSaveFile(path(), earlier).ok();
  if (IoResult written = replaceFileAtomically(path(), bytes); !written.ok()) return written;

  const browser::SyncFailure failure = browser::syncStorage();
  if (failure == browser::SyncFailure::none) return {};
  // The storage still holds the earlier game: the folder goes back to it, so
  // that the file offered for download is the one that is kept.
  if (hadEarlier) {
    replaceFileAtomically(path(), earlier);
  } else {
    ::unlink(path().c_str());
  }
  if (failure == browser::SyncFailure::full) return {kDiskFull, "the browser's storage is full"};
  return {kPathAccessError, "the browser's storage cannot be written"};
}

}  // namespace vanto
