#include "flow/save_file.h"

#include <charconv>
#include <string>

namespace vanto {

SaveFileContents parseSaveFile(std::string_view bytes, int whiteSquares) {
  SaveFileContents contents;
  // Line 1 runs up to its CR; the LF after the CR belongs to the line end.
  const std::size_t end = bytes.find('\r');
  const std::string_view line1 = bytes.substr(0, end);
  contents.squares = std::string(line1.substr(0, static_cast<std::size_t>(whiteSquares)));
  if (end == std::string_view::npos) return contents;
  std::string_view rest = bytes.substr(end + 1);
  if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);

  // Line 2: a number with its sign place, leading blanks skipped.
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  int number = 0;
  const auto [next, status] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  const bool endsCleanly =
      next == rest.data() + rest.size() || *next == ' ' || *next == '\r' || *next == '\n' || *next == '\t';
  if (status == std::errc() && endsCleanly && number >= 1 && number <= whiteSquares) {
    contents.cursorCell = number;
  }
  return contents;
}

std::string formatSaveFile(const GameState& state) {
  std::string bytes;
  bytes.reserve(134);
  for (std::size_t cell = 1; cell < state.cellEntries.size(); ++cell) {
    const CellEntry& entry = state.cellEntries[cell];
    bytes += entry.empty() ? kEmptySquareByte : entry.letter();
  }
  bytes += "\r\n ";
  bytes += std::to_string(state.cursorCell);
  bytes += " \r\n";
  return bytes;
}

}  // namespace vanto
