// The saved game as a file, the way the desktop hosts keep it: vanto14.sav in
// the current folder unless a host names another path. A failed save is told
// on standard error here, at the moment it fails; the game itself shows its
// notice. The game offers what the file holds when it holds a letter; a file
// without one is an empty grid, which the game writes in one form only: a
// file that holds no letter and is not in that form is kept aside
// (DamagedSaves), since the game would neither offer it nor keep it.
#pragma once

#include <string>
#include <string_view>

#include "flow/save_file.h"
#include "hosts/files/damaged_save.h"
#include "platform/console.h"

namespace vanto {

// Reads the whole file, at most 1 MiB (far beyond any saved game). Only a
// regular file is read: it is opened without blocking, so a FIFO or a device
// of that name is no saved game and never stalls the program.
IoResult readSaveFile(const std::string& path, std::string& bytes);

class FileSaveStore : public SaveStore {
 public:
  explicit FileSaveStore(std::string path = std::string(kSaveFileName), DamagedSaves damaged = DamagedSaves::keepAside)
      : path_(std::move(path)), damaged_(damaged) {}
  IoResult load(std::string& bytes) override;
  // Replaces the file safely; where its folder takes no new file, rewrites it
  // in place (file_writer.h).
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return path_; }

 private:
  std::string path_;
  DamagedSaves damaged_;
};

}  // namespace vanto
