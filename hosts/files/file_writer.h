// The one way the program writes a file (the saved game, exports, screenshots,
// reports): the new bytes go to a temporary file of its own beside the
// target, are synced to disk and renamed over the target, so a reader sees
// the old file or the new one and never a part of either. The program never
// removes or truncates a file it did not create, and refuses a target that is
// not a regular file (a folder, a device, a FIFO, a socket).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/errors.h"

namespace vanto {

struct WriteOptions {
  // Where no temporary file can be made but the target itself is writable,
  // overwrite it in place (for the saved game, which must be kept where its
  // folder takes no new file). A failure leaves the old bytes, put back if
  // need be, or says the file is damaged.
  bool rewriteInPlace = false;
  // Remove the temporary files that killed writes left in the folder first.
  bool clearStaleTemporaries = false;
};

// A write's result; on failure, whether the target was left damaged (only
// a failed rewrite in place whose old bytes could not be put back does that).
struct WriteResult : IoResult {
  WriteResult() = default;
  WriteResult(IoResult result, bool damaged = false) : IoResult(std::move(result)), targetDamaged(damaged) {}
  bool targetDamaged = false;
};

// Replaces the whole content of the file at path. A symbolic link stays a
// link: the file it points to is replaced, in that file's own folder. A
// replaced file keeps its permission bits, and its owner and group where the
// user may set them. On failure the target is as it was and the reason reads
// like "cannot create a temporary file: Permission denied" (unless
// targetDamaged says otherwise). The temporary file is named ".vanto14-"
// and ten random letters or digits.
WriteResult writeFileSafely(const std::string& path, std::string_view bytes, const WriteOptions& options = {});

// Follows symbolic links from path to the name a write finally replaces;
// path becomes that name. A loop of links is refused.
IoResult followLinks(std::string& path);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);

// The failure of a file operation: the error number that matches the
// system's error and "WHAT: the system's reason".
IoResult fileFailure(int osError, std::string_view what);

}  // namespace vanto
