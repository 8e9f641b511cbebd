// The saved game in the browser: vanto14.sav in a folder that Emscripten's
// IDBFS keeps in IndexedDB. The page loads the folder before the program
// starts; a save writes the file as the desktop does and waits until the
// browser's storage has it, so a reload right after keeps the new game. When
// the storage is unavailable or full the save fails, the old game is kept,
// and the program says so as it does for a failed desktop save.
#pragma once

#include <string>
#include <string_view>

#include "hosts/files/file_save_store.h"
#include "platform/console.h"

namespace vanto {

inline constexpr const char* kWebSaveFolder = "/save";

class WebSaveStore final : public SaveStore {
 public:
  IoResult load(std::string& bytes) override { return file_.load(bytes); }
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return "the browser's storage"; }

 private:
  // The file in the folder, written and read as the desktop's is.
  FileSaveStore file_{std::string(kWebSaveFolder) + "/" + std::string(kSaveFileName)};
};

}  // namespace vanto
