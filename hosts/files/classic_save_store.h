// Puzzle #14's saved game: vanto14.sav holds its two lines exactly as they
// always were, and what the solver's tools keep (flow/tool_save.h) goes into
// a small file beside it, vanto14.tools, written in the same save with the
// same safe writer. That file names the vanto14.sav bytes it belongs to and
// ends in a check of itself, so it is read only with its own game: one that
// is damaged or belongs to other letters is left out, said in one line on
// standard error, and play goes on with the letters alone. A save of a game
// that keeps nothing for the tools removes the file, so no older one is ever
// taken for the new game's.
#pragma once

#include <string>
#include <string_view>

#include "hosts/files/file_save_store.h"

namespace vanto {

// The tools' file beside a saved game: its ".sav" ending made ".tools", or
// ".tools" added.
std::string toolsPathFor(const std::string& savePath);

class ClassicSaveStore : public SaveStore {
 public:
  explicit ClassicSaveStore(const std::string& path = std::string(kSaveFileName),
                            DamagedSaves damaged = DamagedSaves::keepAside);
  // vanto14.sav as FileSaveStore reads it, with the tools' section after it
  // when the file beside it belongs to it.
  IoResult load(std::string& bytes) override;
  // The classic lines into vanto14.sav; the tools' section, if any, into the
  // file beside it. A failure there keeps the saved letters and is told.
  IoResult store(std::string_view bytes) override;
  std::string where() const override { return file_.where(); }

 private:
  FileSaveStore file_;
  std::string toolsPath_;
  DamagedSaves damaged_;
};

}  // namespace vanto
