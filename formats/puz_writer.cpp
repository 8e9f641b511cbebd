// Writing the binary format: the header, the solution (a rebus square by its
// first letter) and an empty player grid, the strings, and the sections for
// rebus squares (GRBS, RTBL) and circles (GEXT) when the puzzle has them.
// Strings are Windows-1252 in a version 1.3 file; a puzzle with characters
// that code page lacks is written as version 2.0, in UTF-8.
#include <algorithm>

#include "formats/private/puz_layout.h"
#include "formats/private/text_encoding.h"
#include "formats/puzzle_file.h"

namespace vanto {

namespace {

void putWord(std::string& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

// One clue a word, in the order of the numbering: at a shared number the
// across clue comes first. A word without a clue gets an empty one; clues
// without a number have no place (writingLosses tells them).
std::vector<std::string> cluesInFileOrder(const Puzzle& puzzle) {
  std::vector<std::string> texts;
  const auto& across = puzzle.words(Direction::across);
  const auto& down = puzzle.words(Direction::down);
  std::size_t a = 0;
  std::size_t d = 0;
  while (a < across.size() || d < down.size()) {
    const bool acrossNext = d == down.size() || (a < across.size() && across[a].number <= down[d].number);
    const Direction direction = acrossNext ? Direction::across : Direction::down;
    texts.push_back(puzzle.clue(direction, (acrossNext ? across[a++] : down[d++]).number));
  }
  return texts;
}

void appendSection(std::string& bytes, std::string_view name, const std::string& data) {
  bytes += name;
  std::string lengthAndSum(4, '\0');
  putWord(lengthAndSum, 0, static_cast<std::uint16_t>(data.size()));
  putWord(lengthAndSum, 2, puz::checksum(data));
  bytes += lengthAndSum;
  bytes += data;
  bytes += '\0';
}

}  // namespace

std::string puzFile(const Puzzle& puzzle) {
  const PuzzleWords& words = puzzle.text();
  std::vector<std::string> strings = {words.title, words.author, words.copyright};
  for (std::string& clue : cluesInFileOrder(puzzle)) strings.push_back(std::move(clue));
  strings.push_back(words.notes);
  bool utf8 = false;
  for (std::string& text : strings) {
    std::replace(text.begin(), text.end(), '\0', ' ');
    utf8 = utf8 || !windows1252FromUtf8(text);
  }
  if (!utf8) {
    for (std::string& text : strings) text = *windows1252FromUtf8(text);
  }

  std::string solution;
  std::string player;
  std::string rebusGrid;
  std::string flags;
  std::vector<std::string> rebus;
  bool circles = false;
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      solution += square.block ? '.' : square.solution[0];
      player += square.block ? '.' : '-';
      char key = 0;
      if (square.solution.size() > 1) {
        auto found = std::find(rebus.begin(), rebus.end(), square.solution);
        if (found == rebus.end() && rebus.size() < kPuzRebusEntries) found = rebus.insert(rebus.end(), square.solution);
        if (found != rebus.end()) key = static_cast<char>(found - rebus.begin() + 1);
      }
      rebusGrid += key;
      flags += static_cast<char>(square.circled ? puz::kCircled : 0);
      circles = circles || square.circled;
    }
  }

  std::string bytes(puz::kHeaderSize, '\0');
  std::copy(puz::kMagic.begin(), puz::kMagic.end(), bytes.begin() + puz::kMagicAt);
  std::copy_n(utf8 ? "2.0" : "1.3", 4, bytes.begin() + puz::kVersion);
  bytes[puz::kWidth] = static_cast<char>(puzzle.width());
  bytes[puz::kHeight] = static_cast<char>(puzzle.height());
  putWord(bytes, puz::kClueCount, static_cast<std::uint16_t>(strings.size() - 4));
  putWord(bytes, puz::kKind, puzzle.diagramless() ? puz::kDiagramlessKind : puz::kPlainKind);
  // A locked solution is written as it was read: its letters scrambled, the
  // checksum of the letters they came from kept.
  putWord(bytes, puz::kScrambled, puzzle.solutionLocked() ? puz::kScrambledTag : 0x0000);
  if (puzzle.solutionLocked()) putWord(bytes, puz::kScrambledSum, puzzle.lockedSolution().letterSum());

  bytes += solution;
  bytes += player;
  for (const std::string& text : strings) {
    bytes += text;
    bytes += '\0';
  }

  const std::uint16_t cib = puz::checksum(std::string_view(bytes).substr(puz::kWidth, 8));
  const std::uint16_t file = puz::stringsChecksum(strings, puz::checksum(player, puz::checksum(solution, cib)));
  putWord(bytes, puz::kFileSum, file);
  putWord(bytes, puz::kHeaderSum, cib);
  const std::uint16_t parts[4] = {cib, puz::checksum(solution), puz::checksum(player),
                                  puz::stringsChecksum(strings, 0)};
  for (int i = 0; i < 4; ++i) {
    bytes[puz::kMaskedLow + i] = static_cast<char>(puz::kMask[i] ^ (parts[i] & 0xFF));
    bytes[puz::kMaskedHigh + i] = static_cast<char>(puz::kMask[4 + i] ^ (parts[i] >> 8));
  }

  if (!rebus.empty()) {
    appendSection(bytes, "GRBS", rebusGrid);
    std::string table;
    for (std::size_t i = 0; i < rebus.size(); ++i) {
      const std::string number = std::to_string(i);
      table += (number.size() < 2 ? " " : "") + number + ":" + rebus[i] + ";";
    }
    appendSection(bytes, "RTBL", table);
  }
  if (circles) appendSection(bytes, "GEXT", flags);
  return bytes;
}

}  // namespace vanto
