// Reading the binary format. A checksum that does not match is reported as a
// warning: the file is read for what it holds. A file without its solution
// is refused; a diagramless grid plays with its blocks shown, and a
// scrambled solution with the solution view locked.
#include <charconv>
#include <map>

#include "formats/private/grid_size.h"
#include "formats/private/puz_layout.h"
#include "formats/private/puz_scramble.h"
#include "formats/private/reading_rules.h"
#include "formats/private/text_encoding.h"
#include "formats/puzzle_file.h"

namespace vanto {

namespace {

using puz::wordAt;

// Turns the bytes of a .puz file into a draft puzzle, or into the reason for refusing it. After
// finding the magic, readPuz takes the two grids, the NUL-ended strings and the tagged sections in
// that order, as each part starts where the one before it ends. Squares are built first, then the
// clues are dealt out by numbering the same solution grid. The strings stay in their stored bytes
// throughout, because the checksums run over those and not over the UTF-8 text. Failed checksums
// and a cut-off section end in one shared warning, while missing data or a wrong number of clues
// refuses the file.
struct Section {
  std::string_view data;
  bool sumMatches = true;
};

// The tagged sections after the strings: name, length, checksum, data, NUL.
// Reading stops at the first that does not fit.
std::map<std::string, Section, std::less<>> sectionsOf(std::string_view rest, bool& damaged) {
  std::map<std::string, Section, std::less<>> sections;
  while (rest.size() >= 8) {
    const std::string name(rest.substr(0, 4));
    const std::size_t length = wordAt(rest, 4);
    // The 1 is for the closing NUL: a section of 225 bytes needs 8 + 225 + 1 = 234. Fewer than 8
    // bytes left over end the loop without counting as damage.
    if (rest.size() < 8 + length + 1) {
      damaged = true;
      break;
    }
    const std::string_view data = rest.substr(8, length);
    // The data is a view into the file's bytes, so the map must not outlive them. A repeated name
    // replaces the earlier section. A wrong sum is only noted here, since readPuz counts it as
    // damage just for the sections it uses.
    sections[name] = {data, puz::checksum(data) == wordAt(rest, 6)};
    rest.remove_prefix(8 + length + 1);
  }
  return sections;
}

// " 0:HEART; 1:DIAMOND;" as keys and letters.
std::map<int, std::string> rebusTable(std::string_view table) {
  std::map<int, std::string> entries;
  while (!table.empty()) {
    const std::size_t end = table.find(';');
    std::string_view entry = table.substr(0, end);
    // A last entry without its semicolon is still read, and the table is then emptied so that the
    // loop ends.
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view key = entry.substr(0, colon);
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    int number = 0;
    const auto [stop, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be a number: an empty key or "1x" drops its entry, and the rest of the
    // table is still read.
    if (error != std::errc{} || stop != key.data() + key.size()) continue;
    entries[number] = std::string(entry.substr(colon + 1));
  }
  return entries;
}

// The squares and the numbering both ask here, so they agree on where words begin and end.
bool isBlockByte(char c) { return c == '.' || c == ':'; }

std::string capitals(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

// Each refusal returns at once without a draft; the draft is put into the reading only at the very
// end, so its presence means the whole file was read.
PuzzleReading readPuz(std::string_view bytes) {
  const auto refuse = [](std::string reason) { return PuzzleReading{std::nullopt, std::move(reason), {}}; };
  const std::size_t magic = bytes.substr(0, 1024).find(puz::kMagic);
  if (magic == std::string_view::npos || magic < puz::kMagicAt) return refuse("it is not a .puz file");
  // Bytes before the header are dropped, so that all the offsets below count from the header's
  // start.
  bytes.remove_prefix(magic - puz::kMagicAt);
  if (bytes.size() < puz::kHeaderSize) return refuse("it ends inside its header");

  PuzzleDraft draft;
  // By way of unsigned char, a side above 127 does not turn negative where char is signed.
  draft.width = static_cast<unsigned char>(bytes[puz::kWidth]);
  draft.height = static_cast<unsigned char>(bytes[puz::kHeight]);
  draft.diagramless = (wordAt(bytes, puz::kKind) & puz::kDiagramless) != 0;
  if (wordAt(bytes, puz::kScrambled) & puz::kNoSolutionTag) return refuse("it has no solution");
  if (std::string refusal = fileGridRefusal(draft.width, draft.height); !refusal.empty())
    return refuse(std::move(refusal));
  const std::size_t count = static_cast<std::size_t>(draft.width) * static_cast<std::size_t>(draft.height);
  // Both grids must be there in full: 15 by 15 needs 450 bytes after the header. The indexing by
  // square below relies on this.
  if (bytes.size() < puz::kHeaderSize + 2 * count) return refuse("it ends inside its grid");
  const std::string_view solution = bytes.substr(puz::kHeaderSize, count);
  const std::string_view player = bytes.substr(puz::kHeaderSize + count, count);

  const int clueCount = wordAt(bytes, puz::kClueCount);
  std::vector<std::string> strings;  // as stored, for the sums
  std::size_t at = puz::kHeaderSize + 2 * count;
  // Three credits, the clues, then the notes: 76 clues make 80 strings, with the first clue at
  // index 3 and the notes last.
  for (int i = 0; i < 3 + clueCount + 1; ++i) {
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) {
      if (i == 3 + clueCount && at == bytes.size()) {  // no notes, not even their NUL
        strings.emplace_back();
        break;
      }
      return refuse(i < 3 ? "it ends before its title and credits do" : "it ends before its clues do");
    }
    strings.emplace_back(bytes.substr(at, end - at));
    at = end + 1;
  }

  PuzzleReading reading;
  const bool utf8 = bytes[puz::kVersion] >= '2' && bytes[puz::kVersion] <= '9';
  const auto text = [utf8](const std::string& stored) {
    return utf8 ? utf8FromUnknown(stored) : utf8FromWindows1252(stored);
  };
  draft.words.title = text(strings[0]);
  draft.words.author = text(strings[1]);
  draft.words.copyright = text(strings[2]);
  draft.words.notes = text(strings.back());

  bool damaged = false;
  const auto sections = sectionsOf(bytes.substr(at), damaged);
  // A grid section must have one byte a square, or it is treated as absent; that keeps the
  // indexing by square in range.
  const auto sectionOf = [&](std::string_view name) -> std::string_view {
    const auto found = sections.find(name);
    if (found == sections.end() || found->second.data.size() != count) return {};
    damaged = damaged || !found->second.sumMatches;
    return found->second.data;
  };
  const std::string_view rebusGrid = sectionOf("GRBS");
  const std::string_view flags = sectionOf("GEXT");
  std::map<int, std::string> rebus;
  // The table has no fixed length, so it cannot go through sectionOf, which wants one byte a
  // square.
  if (const auto table = sections.find("RTBL"); table != sections.end()) {
    rebus = rebusTable(table->second.data);
    damaged = damaged || !table->second.sumMatches;
  }

  for (std::size_t i = 0; i < count; ++i) {
    PuzzleSquare square;
    if (isBlockByte(solution[i])) {
      square.block = true;
    } else if (player[i] == '.') {
      return refuse(blockWithoutSolution(i, draft.width));
    } else {
      square.solution = capitals(std::string(1, solution[i]));
      if (!rebusGrid.empty() && rebusGrid[i] != 0) {
        // Byte 0 means no rebus, so the keys are one higher than the table's numbers: byte 1 finds
        // the entry " 0:HEART".
        const auto entry = rebus.find(static_cast<unsigned char>(rebusGrid[i]) - 1);
        if (entry == rebus.end()) return refuse("a rebus square has no entry in its rebus table");
        square.solution = capitals(entry->second);
      }
      square.circled = !flags.empty() && (static_cast<unsigned char>(flags[i]) & puz::kCircled) != 0;
    }
    draft.squares.push_back(std::move(square));
  }

  // The clues follow the numbering: at each numbered square, across first.
  std::size_t next = 3;
  int number = 0;
  // Squares beyond the edge count as blocks. The range tests come first, so the index is never out
  // of the grid.
  const auto blockAt = [&](int row, int column) {
    return row < 0 || column < 0 || row >= draft.height || column >= draft.width ||
           isBlockByte(solution[static_cast<std::size_t>(row * draft.width + column)]);
  };
  for (int row = 0; row < draft.height; ++row) {
    for (int column = 0; column < draft.width; ++column) {
      if (blockAt(row, column)) continue;
      // A word needs a second open square, so a lone square between blocks gets neither number nor
      // clue in that direction.
      const bool across = blockAt(row, column - 1) && !blockAt(row, column + 1);
      const bool down = blockAt(row - 1, column) && !blockAt(row + 1, column);
      if (!across && !down) continue;
      ++number;
      const auto take = [&](std::vector<PuzzleClue>& clues) {
        // The last string is the notes and is never handed out as a clue.
        if (next >= strings.size() - 1) return false;
        // An empty string still uses up its word's place, which keeps the later clues in step.
        if (!strings[next].empty()) clues.emplace_back(number, text(strings[next]));  // empty: no clue
        ++next;
        return true;
      };
      // Across must be taken before down: if square 1 starts both words, strings[3] is its across
      // clue and strings[4] its down clue.
      if ((across && !take(draft.across)) || (down && !take(draft.down)))
        return refuse("it has fewer clues than its grid has words");
    }
  }
  if (next != strings.size() - 1) return refuse("it has more clues than its grid has words");

  const std::uint16_t headerSum = puz::checksum(bytes.substr(puz::kWidth, 8));
  const std::uint16_t solutionSum = puz::checksum(solution);
  const std::uint16_t playerSum = puz::checksum(player);
  const bool withNotes = puz::notesSummed(bytes.substr(puz::kVersion, 3));
  const std::uint16_t stringsSum = puz::stringsChecksum(strings, 0, withNotes);
  // The sum is chained: each part starts from the result of the one before, in the order header,
  // solution, player grid, strings. The four sums in parts each stand alone.
  const std::uint16_t fileSum =
      puz::stringsChecksum(strings, puz::checksum(player, puz::checksum(solution, headerSum)), withNotes);
  const std::uint16_t parts[4] = {headerSum, solutionSum, playerSum, stringsSum};
  bool masked = true;
  for (int i = 0; i < 4; ++i) {
    // Each sum is stored as two masked bytes, the low ones under mask bytes 0 to 3 and the high
    // ones under 4 to 7. A sum of 0x1234 is checked as 0x34 and 0x12.
    masked = masked && static_cast<unsigned char>(bytes[puz::kMaskedLow + i]) == (puz::kMask[i] ^ (parts[i] & 0xFF)) &&
             static_cast<unsigned char>(bytes[puz::kMaskedHigh + i]) == (puz::kMask[4 + i] ^ (parts[i] >> 8));
  }
  if (wordAt(bytes, puz::kHeaderSum) != headerSum || wordAt(bytes, puz::kFileSum) != fileSum || !masked || damaged) {
    reading.warnings.emplace_back("its checksums do not match its contents; it may be damaged");
  }

  // A scrambled solution is kept as it is: its key is looked for only when
  // a full grid is checked (puzzle/locked_solution.h).
  if (wordAt(bytes, puz::kScrambled) & puz::kScrambledTag) {
    draft.solutionLocked = true;
    // This is the checksum of the unscrambled letters; puzFile writes it back to the same place.
    draft.lockedLetterSum = wordAt(bytes, puz::kScrambledSum);
  }
  reading.draft = std::move(draft);
  return reading;
}

}  // namespace vanto
