// The saved game as a file, the way the desktop hosts keep it: vanto14.sav in
// the current folder unless a host names another path. A failed save is told
// on standard error here, at the moment it fails; the game itself shows its
// notice.
#pragma once

#include <string>
#include <string_view>

#include "flow/save_file.h"
#include "platform/console.h"

namespace vanto {

// Reads the whole file, at most 1 MiB (far beyond any saved game). Only a
// regular file is read: it is opened without blocking, so a FIFO or a device
// of that name is no saved game and never stalls the program.
IoResult readSaveFile(const std::string& path, std::string& bytes);

class FileSaveStore : public SaveStore {
 public:
  explicit FileSaveStore(std::string path = std::string(kSaveFileName)) : path_(std::move(path)) {}
  IoResult load(std::string& bytes) override { return readSaveFile(path_, bytes); }
  // Replaces the file safely; where its folder takes no new file, rewrites it
  // in place, which the format's forgiving reader allows.
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return path_; }

 private:
  std::string path_;
};

}  // namespace vanto
