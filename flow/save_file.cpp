#include "flow/save_file.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "puzzle/answer_characters.h"
#include "puzzle/completion.h"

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
  // An overflowing number fails the status test and "12x" the clean ending; both leave the cursor
  // at 1.
  if (status == std::errc() && endsCleanly && number >= 1 && number <= whiteSquares) {
    contents.cursorCell = number;
  }

  // Line 3, when there is one: the squares that hold several letters.
  const std::size_t lineEnd = rest.find('\n');
  if (lineEnd == std::string_view::npos) return contents;
  std::string_view line3 = rest.substr(lineEnd + 1);
  line3 = line3.substr(0, line3.find('\r'));
  if (!line3.starts_with("rebus:")) return contents;
  line3.remove_prefix(6);
  while (!line3.empty()) {
    while (!line3.empty() && line3.front() == ' ') line3.remove_prefix(1);
    const std::string_view pair = line3.substr(0, line3.find(' '));
    line3.remove_prefix(pair.size());
    const std::size_t equals = pair.find('=');
    int cell = 0;
    // The min keeps the end pointer inside the pair when there is no equals sign, since npos is
    // then far past it.
    const auto [stop, error] = std::from_chars(pair.data(), pair.data() + std::min(equals, pair.size()), cell);
    // A bad pair is skipped alone: from "5=ABC 7x=DE 9=FG" squares 5 and 9 are kept.
    if (equals == std::string_view::npos || error != std::errc() || stop != pair.data() + equals || cell < 1 ||
        cell > whiteSquares)
      continue;
    contents.rebusEntries.emplace_back(cell, std::string(pair.substr(equals + 1)));
  }
  return contents;
}

std::string formatSaveFile(const GameState& state) {
  std::string bytes;
  // Room for 125 squares and a three-digit cursor: 125 + 3 + 3 + 3 = 134 bytes; a rebus line makes
  // the string grow.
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
  if (!rebus.empty()) bytes += "rebus:" + rebus + "\r\n";
  return bytes;
}

std::string progressOfSavedGame(const Puzzle& puzzle, std::string_view bytes) {
  const SaveFileContents contents = parseSaveFile(bytes, puzzle.whiteSquares());
  GameState state(puzzle.whiteSquares());
  int filled = 0;
  for (std::size_t k = 0; k < contents.squares.size(); ++k) {
    const CellEntry entry = CellEntry::of(contents.squares[k]);
    // Entry 0 stands for no square, so byte k belongs to square k + 1.
    if (squareTakes(puzzle, static_cast<CellIndex>(k + 1), entry)) state.cellEntries[k + 1] = entry;
    // Counts what the state holds, so a refused byte adds nothing.
    filled += !state.cellEntries[k + 1].empty();
  }
  if (filled == 0) return "not started";
  if (gridSolved(puzzle, state)) return "solved";
  return std::to_string(filled) + " of " + std::to_string(puzzle.whiteSquares()) + " squares";
}

}  // namespace vanto
