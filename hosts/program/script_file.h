// The key script a headless run is given: a regular file, or standard input
// for "-". Anything else that --keys names (a folder, a FIFO, a device such
// as /dev/zero) is refused, and so is a script that is not text or longer
// than kLongestScript bytes. A file's length is known at the start; standard
// input may be a stream, read as the run asks for keys, and stops at the cap.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "hosts/headless/key_script.h"

namespace vanto {

inline constexpr const char* kStandardInputName = "-";
inline constexpr std::size_t kLongestScript = std::size_t(16) << 20;  // 16 MiB, some millions of keys

class FileScriptText : public ScriptText {
 public:
  // Opens the file; a failure is told by the first read.
  explicit FileScriptText(const std::string& path);
  ~FileScriptText() override;
  FileScriptText(const FileScriptText&) = delete;
  FileScriptText& operator=(const FileScriptText&) = delete;

  // Reasons read like "Is a directory", "it is a FIFO, not a regular file"
  // or "not a text file (byte 0 at offset 12)".
  IoResult read(std::string_view& piece) override;
  bool restart() override;

 private:
  int fd_ = -1;
  bool ownFd_ = false;
  bool seekable_ = false;
  off_t start_ = 0;  // where standard input stood at the start
  IoResult opened_;
  std::size_t offset_ = 0;  // of the next piece in the text
  std::vector<char> buffer_;
};

}  // namespace vanto
