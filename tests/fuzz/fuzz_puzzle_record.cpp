// Fuzz target for the puzzle record: any bytes are read or refused with a
// reason; a puzzle read is written as a record that reads back equal, and
// that record is the one it was written as.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "puzzle/puzzle_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vanto::RecordReading read = vanto::readPuzzleRecord(input);
  if (!read.puzzle) {
    vanto::fuzz::require(!read.reason.empty(), "a refusal without a reason");
    return 0;
  }
  const std::string written = vanto::puzzleRecord(*read.puzzle);
  const vanto::RecordReading again = vanto::readPuzzleRecord(written);
  if (!again.puzzle) vanto::fuzz::finding("a written record does not read again: " + again.reason);
  vanto::fuzz::require(*again.puzzle == *read.puzzle, "a written record reads back as another puzzle");
  vanto::fuzz::require(vanto::puzzleRecord(*again.puzzle) == written, "a record written twice differs");
  return 0;
}
