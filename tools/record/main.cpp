// Build-time tool: writes a puzzle file's puzzle as a puzzle record, which
// the page opens without a crossword-file reader (the series it lists).
//
//   vanto14-record IN OUT
#include <cstdio>
#include <string>

#include "hosts/formats/export_file.h"
#include "puzzle/puzzle_record.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: vanto14-record IN OUT\n", stderr);
    return 2;
  }
  const vanto::OpenedPuzzle opened = vanto::openPuzzleFileToPlay(argv[1]);
  if (!opened.puzzle) {
    std::fprintf(stderr, "%s\n", vanto::openRefusal(argv[1], opened.reason).c_str());
    return 1;
  }
  const std::string record = vanto::puzzleRecord(*opened.puzzle);
  std::FILE* file = std::fopen(argv[2], "wb");
  bool written = file && std::fwrite(record.data(), 1, record.size(), file) == record.size();
  if (file) written = std::fclose(file) == 0 && written;
  if (!written) {
    std::fprintf(stderr, "vanto14-record: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
