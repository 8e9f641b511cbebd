// Interim: the export is being written.
#include "hosts/common/export_file.h"

#include <cstdio>

namespace vanto {

int exportPuzzleFile(const std::string& path) {
  std::fprintf(stderr, "vanto14: cannot export %s yet\n", path.c_str());
  return 1;
}

}  // namespace vanto
