#include "hosts/web/web_save_store.h"

#include <fcntl.h>
#include <unistd.h>

#include "hosts/files/classic_save_store.h"
#include "hosts/web/browser.h"

namespace vanto {
namespace {

IoResult failure(browser::SyncFailure why) {
  if (why == browser::SyncFailure::full) return {kDiskFull, "the browser's storage is full"};
  return {kPathAccessError, "the browser's storage cannot be written"};
}

// Puts the folder's file back as it was, in the page's memory only: the
// storage was never changed, and the next load reads it from there anyway.
void putBack(const std::string& path, const std::string* earlier) {
  if (!earlier) {
    ::unlink(path.c_str());
    return;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < earlier->size()) {
    const ssize_t wrote = ::write(fd, earlier->data() + done, earlier->size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
}

}  // namespace

WebSaveStore::WebSaveStore(std::unique_ptr<SaveStore> file, std::string path)
    : file_(std::move(file)), path_(std::move(path)) {}

IoResult WebSaveStore::load(std::string& bytes) {
  if (!browser::loadStorage()) return {kFileNotFound, "the browser gives this page no storage"};
  return file_->load(bytes);
}

IoResult WebSaveStore::store(std::string_view bytes) {
  if (!browser::storageOpened()) return {kPathAccessError, "the browser gives this page no storage"};
  storing_ = true;
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{storing_};
  // The files' own bytes: the saved game's, and the tools' file beside it.
  const std::string toolsPath = toolsPathFor(path_);
  std::string earlier, earlierTools;
  const bool hadEarlier = readSaveFile(path_, earlier).ok();
  const bool hadTools = readSaveFile(toolsPath, earlierTools).ok();
  // The writer's flushes reach the storage too, each within its bound; one
  // that fails leaves the earlier file in place and no temporary file.
  IoResult written = file_->store(bytes);
  if (written.ok()) {
    const browser::SyncFailure synced = browser::syncStorage();
    if (synced == browser::SyncFailure::none) return {};
    written = failure(synced);
  } else if (browser::lastSyncFailure() != browser::SyncFailure::none) {
    written = failure(browser::lastSyncFailure());
  }
  // The storage still holds the earlier game (or none): so does the folder,
  // and the file offered for download is the one that is kept.
  putBack(path_, hadEarlier ? &earlier : nullptr);
  putBack(toolsPath, hadTools ? &earlierTools : nullptr);
  return written;
}

std::string WebSaveStore::storeNow(std::string_view bytes) {
  if (storing_) return {};
  return file_->store(bytes).ok() ? path_ : std::string();
}

}  // namespace vanto
