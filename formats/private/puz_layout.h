// The binary format's layout, shared by its reader and writer: a 0x34-byte
// header, the solution grid, the player's grid, NUL-terminated strings (title,
// author, copyright, the clues in number order with across first at a shared
// number, notes), then tagged sections (rebus grid and table, square flags).
// Every checksum is the same rotate-right-and-add over some of those bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::puz {

inline constexpr std::size_t kHeaderSize = 0x34;
inline constexpr std::string_view kMagic{"ACROSS&DOWN\0", 12};
inline constexpr std::string_view kMask = "ICHEATED";

inline constexpr std::size_t kFileSum = 0x00;
inline constexpr std::size_t kMagicAt = 0x02;
inline constexpr std::size_t kHeaderSum = 0x0E;  // of the 8 bytes from kWidth
inline constexpr std::size_t kMaskedLow = 0x10;
inline constexpr std::size_t kMaskedHigh = 0x14;
inline constexpr std::size_t kVersion = 0x18;  // "1.3\0", "2.0\0"
inline constexpr std::size_t kScrambledSum = 0x1E;
inline constexpr std::size_t kWidth = 0x2C;
inline constexpr std::size_t kHeight = 0x2D;
inline constexpr std::size_t kClueCount = 0x2E;
inline constexpr std::size_t kKind = 0x30;       // 0x0001 plain, 0x0401 diagramless
inline constexpr std::size_t kScrambled = 0x32;  // 0x0004 scrambled, 0x0002 no solution given

inline constexpr std::uint16_t kDiagramless = 0x0400;
inline constexpr std::uint16_t kPlainKind = 0x0001;
inline constexpr std::uint16_t kDiagramlessKind = 0x0401;
inline constexpr std::uint16_t kScrambledTag = 0x0004;
inline constexpr std::uint16_t kNoSolutionTag = 0x0002;
inline constexpr unsigned char kCircled = 0x80;  // in the GEXT section

inline std::uint16_t checksum(std::string_view bytes, std::uint16_t sum = 0) {
  for (const char byte : bytes) {
    sum = static_cast<std::uint16_t>((sum & 1) ? (sum >> 1) | 0x8000 : sum >> 1);
    sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(byte));
  }
  return sum;
}

// Whether the version string ("1.2", "1.3", "2.0") is 1.3 or later: the
// notes enter the checksums from 1.3 on.
inline bool notesSummed(std::string_view version) {
  if (version.size() < 3 || version[1] != '.' || version[0] < '0' || version[0] > '9') return true;
  return version[0] > '1' || (version[2] >= '3' && version[2] <= '9');
}

inline std::uint16_t wordAt(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

// The strings' part of the sums: title, author, copyright and notes count
// with their NUL, the clues without, and empty strings not at all. Files
// before version 1.3 leave the notes out.
inline std::uint16_t stringsChecksum(const std::vector<std::string>& strings, std::uint16_t sum,
                                     bool withNotes = true) {
  for (std::size_t i = 0; i < strings.size(); ++i) {
    if (i + 1 == strings.size() && !withNotes) break;
    const bool clue = i >= 3 && i + 1 < strings.size();
    if (clue) {
      sum = checksum(strings[i], sum);
    } else if (!strings[i].empty()) {
      sum = checksum(std::string_view(strings[i].c_str(), strings[i].size() + 1), sum);
    }
  }
  return sum;
}

}  // namespace vanto::puz
