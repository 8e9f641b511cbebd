// Fuzz target for the .xd reader: any bytes are read or refused with a
// reason; a playable puzzle read is written as .xd and reads back equal.
#include "fuzz_puzzle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vanto::fuzz::fuzzReader(data, size, vanto::readXd, vanto::PuzzleFormat::xd);
}
