// A source of the crossword-file layer that reads its file itself.
#include <cstdio>

#include "formats/puzzle_file.h"

vanto::PuzzleReading readFromDisk(const char* name) {
  std::FILE* file = std::fopen(name, "rb");
  char bytes[4096];
  const std::size_t got = file ? std::fread(bytes, 1, sizeof bytes, file) : 0;
  return vanto::readPuzzle(std::string_view(bytes, got));
}
