// The puzzle as an Across Lite .puz file: a 0x34-byte header, the solution
// and an empty player grid, then NUL-terminated strings. Three checksums let
// readers reject a damaged file; all sums are the same rotate-and-add over
// different parts of the file.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "hosts/formats/export_puzzle.h"

namespace vanto {

namespace {

constexpr std::size_t kHeaderSize = 0x34;

std::uint16_t checksum(std::string_view bytes, std::uint16_t sum) {
  for (const char byte : bytes) {
    sum = static_cast<std::uint16_t>((sum & 1) ? (sum >> 1) | 0x8000 : sum >> 1);
    sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(byte));
  }
  return sum;
}

// The strings' part of the sums: title, author, copyright and notes count
// with their NUL, the clues without, and empty strings not at all.
std::uint16_t stringsChecksum(const PuzzleSheet& sheet, const std::vector<std::string>& clues, std::uint16_t sum) {
  const auto withNul = [&sum](const std::string& text) {
    if (!text.empty()) {
      sum = checksum(std::string_view(text.c_str(), text.size() + 1), sum);
    }
  };
  withNul(sheet.title);
  withNul(sheet.author);
  withNul(sheet.copyright);
  for (const std::string& clue : clues) {
    sum = checksum(clue, sum);
  }
  withNul(sheet.notes);
  return sum;
}

// Lays the whole file out in one string: a zero-filled header, two grids, the texts, then the
// optional sections. puzFile settles one encoding for all texts first, because the version, the
// strings and their checksums must agree. The header's checksums are filled in once the grids and
// strings are final, since they cover them. putWord stores the low byte first and overwrites in
// place, so the bytes at its offset must already exist.
void putWord(std::string& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

// Clues in number order; at a shared number the across clue comes first.
std::vector<std::string> cluesInFileOrder(const PuzzleSheet& sheet) {
  struct Entry {
    int number;
    int direction;  // 0 across, 1 down
    const std::string* text;
  };
  std::vector<Entry> entries;
  for (const NumberedClue& clue : sheet.across) entries.push_back({clue.number, 0, &clue.text});
  for (const NumberedClue& clue : sheet.down) entries.push_back({clue.number, 1, &clue.text});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.number != b.number ? a.number < b.number : a.direction < b.direction;
  });
  std::vector<std::string> texts;
  texts.reserve(entries.size());
  for (const Entry& entry : entries) texts.push_back(*entry.text);
  return texts;
}

}  // namespace

std::string puzBytes(const PuzzleSheet& sheet) {
  std::string solution;
  std::string player;
  for (const std::string& row : sheet.solutionRows) {
    for (const char letter : row) {
      solution += letter == '#' ? '.' : letter;
      player += letter == '#' ? '.' : '-';
    }
  }
  const std::vector<std::string> clues = cluesInFileOrder(sheet);

  std::string bytes(kHeaderSize, '\0');
  std::copy_n("ACROSS&DOWN", 12, bytes.begin() + 0x02);
  std::copy_n("1.3", 4, bytes.begin() + 0x18);
  bytes[0x2C] = static_cast<char>(sheet.width);
  bytes[0x2D] = static_cast<char>(sheet.height);
  putWord(bytes, 0x2E, static_cast<std::uint16_t>(clues.size()));
  putWord(bytes, 0x30, 0x0001);  // a plain crossword
  putWord(bytes, 0x32, 0x0000);  // not scrambled

  bytes += solution;
  bytes += player;
  for (const std::string* text : {&sheet.title, &sheet.author, &sheet.copyright}) {
    bytes += *text;
    bytes += '\0';
  }
  for (const std::string& clue : clues) {
    bytes += clue;
    bytes += '\0';
  }
  bytes += sheet.notes;
  bytes += '\0';

  const std::uint16_t cib = checksum(std::string_view(bytes).substr(0x2C, 8), 0);
  std::uint16_t file = checksum(solution, cib);
  file = checksum(player, file);
  file = stringsChecksum(sheet, clues, file);
  putWord(bytes, 0x00, file);
  putWord(bytes, 0x0E, cib);

  const std::uint16_t parts[4] = {cib, checksum(solution, 0), checksum(player, 0), stringsChecksum(sheet, clues, 0)};
  constexpr std::string_view kMask = "ICHEATED";
  for (int i = 0; i < 4; ++i) {
    bytes[0x10 + i] = static_cast<char>(kMask[i] ^ (parts[i] & 0xFF));
    bytes[0x14 + i] = static_cast<char>(kMask[4 + i] ^ (parts[i] >> 8));
  }
  return bytes;
}

}  // namespace vanto
