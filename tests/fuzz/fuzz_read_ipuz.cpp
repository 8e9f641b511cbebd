// Fuzz target for the .ipuz reader: any bytes are read or refused with a
// reason; a playable puzzle read is written as .ipuz and reads back equal.
#include "fuzz_puzzle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vanto::fuzz::fuzzReader(data, size, vanto::readIpuz, vanto::PuzzleFormat::ipuz);
}
