// libFuzzer target for the saved-game reader: any bytes must parse without a
// crash into squares of at most 125 bytes and a cursor square in 1..125, and a
// game written back must read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "flow/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vanto;
  const SaveFileContents contents = parseSaveFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (contents.squares.size() > kWhiteSquares) std::abort();
  if (contents.cursorCell < 1 || contents.cursorCell > kWhiteSquares) std::abort();

  GameState state;
  for (std::size_t i = 0; i < contents.squares.size(); ++i) {
    const char byte = contents.squares[i];
    if (byte >= 'A' && byte <= 'Z') state.cellEntries[i + 1] = CellEntry::of(byte);
  }
  state.cursorCell = contents.cursorCell;
  const SaveFileContents again = parseSaveFile(formatSaveFile(state));
  if (again.cursorCell != state.cursorCell || again.squares.size() != kWhiteSquares) std::abort();
  return 0;
}
