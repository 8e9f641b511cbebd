#include "flow/save_file.h"

#include <algorithm>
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

  // Line 3, only in a game with rebus squares: "REBUS", then CELL=LETTERS
  // for each; anything else there is passed over.
  const std::size_t line3 = rest.find('\n');
  if (line3 == std::string_view::npos) return contents;
  std::string_view rebus = rest.substr(line3 + 1);
  if (rebus.substr(0, kRebusLineStart.size()) != kRebusLineStart) return contents;
  rebus.remove_prefix(kRebusLineStart.size());
  rebus = rebus.substr(0, rebus.find('\r'));
  while (!rebus.empty()) {
    const std::size_t blank = rebus.find(' ');
    const std::string_view item = rebus.substr(0, blank);
    rebus.remove_prefix(blank == std::string_view::npos ? rebus.size() : blank + 1);
    const std::size_t equals = item.find('=');
    int cell = 0;
    const auto [at, parsed] = std::from_chars(item.data(), item.data() + std::min(equals, item.size()), cell);
    if (equals == std::string_view::npos || parsed != std::errc() || at != item.data() + equals || cell < 1 ||
        cell > whiteSquares)
      continue;
    const CellEntry entry = CellEntry::ofLetters(item.substr(equals + 1));
    if (entry.rebus()) contents.rebus[cell] = entry;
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
  std::string rebus;
  for (std::size_t cell = 1; cell < state.cellEntries.size(); ++cell) {
    if (state.cellEntries[cell].rebus()) rebus += " " + std::to_string(cell) + "=" + state.cellEntries[cell].text();
  }
  if (!rebus.empty()) bytes += std::string(kRebusLineStart.substr(0, kRebusLineStart.size() - 1)) + rebus + "\r\n";
  return bytes;
}

}  // namespace vanto
