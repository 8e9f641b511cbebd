// The saved game in the browser: vanto14.sav and the tools' file beside it (or a loaded puzzle's own saved
// game beside them) in a folder that Emscripten's IDBFS keeps in IndexedDB. Each load first brings the folder up to
// what the storage holds (another tab may have saved meanwhile); a save writes the file as the desktop does and waits
// until the browser's storage has it, so a reload right after keeps the new game. Every wait is bounded. When the
// storage is unavailable, full or silent the save fails, the folder goes back to the game the storage still holds, and
// the program says so as it does for a failed desktop save.
#pragma once

#include <string>
#include <string_view>

#include <memory>

#include "hosts/files/file_save_store.h"
#include "platform/console.h"

namespace vanto {

inline constexpr const char* kWebSaveFolder = "/save";

class WebSaveStore final : public SaveStore {
 public:
  // The store of a game kept in the folder at `path`, as `file` reads and writes it.
  WebSaveStore(std::unique_ptr<SaveStore> file, std::string path);
  IoResult load(std::string& bytes) override;
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return "the browser's storage"; }
  // The game written to the folder alone, at once, for a tab that is being
  // hidden or left: the page then writes the file through to the storage
  // itself, as it cannot wait. Returns the file's path, "" when nothing was
  // written (a save of the program's own is on its way).
  std::string storeNow(std::string_view bytes);

 private:
  // The file in the folder, written and read as the desktop's is.
  std::unique_ptr<SaveStore> file_;
  std::string path_;
  bool storing_ = false;
};

}  // namespace vanto
