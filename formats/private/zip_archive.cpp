// Zip archives: the end record names the central directory, whose entries
// give each member's method, sizes, CRC and where its local header is. Only
// stored and deflated members are read.
#include <cctype>

#include "formats/private/inflate.h"

namespace vanto {

namespace {

std::uint32_t word16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

std::uint32_t word32(std::string_view bytes, std::size_t at) { return word16(bytes, at) | word16(bytes, at + 2) << 16; }

// Whether a member's path ends in the ending (given in small letters), in any
// case; a member named by the ending alone counts.
bool pathEndsInAnyCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[name.size() - ending.size() + i])) != ending[i]) return false;
  }
  return true;
}

struct Entry {
  std::uint32_t method = 0;
  std::uint32_t crc = 0;
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  std::uint32_t localHeader = 0;
  std::string_view name;
};

constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kCentralEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;

}  // namespace

std::optional<std::string> zipMember(std::string_view archive, std::size_t limit, std::string& reason) {
  reason = "its zip archive is damaged";
  if (archive.size() < kEndRecordSize) return std::nullopt;
  // The end record is the last thing in the archive but for a comment of at
  // most 64 KiB.
  std::size_t end = std::string_view::npos;
  for (std::size_t at = archive.size() - kEndRecordSize + 1; at-- > 0;) {
    if (archive.size() - at > kEndRecordSize + 0xFFFF) break;
    if (archive.compare(at, 4, "PK\x05\x06") == 0) {
      end = at;
      break;
    }
  }
  if (end == std::string_view::npos) return std::nullopt;
  const std::uint32_t entries = word16(archive, end + 10);
  std::size_t at = word32(archive, end + 16);

  std::optional<Entry> chosen;
  for (std::uint32_t i = 0; i < entries; ++i) {
    if (at + kCentralEntrySize > archive.size() || archive.compare(at, 4, "PK\x01\x02") != 0) return std::nullopt;
    Entry entry{word16(archive, at + 10), word32(archive, at + 16), word32(archive, at + 20),
                word32(archive, at + 24), word32(archive, at + 42), {}};
    const std::size_t nameLength = word16(archive, at + 28);
    const std::size_t skipped = word16(archive, at + 30) + word16(archive, at + 32);
    if (at + kCentralEntrySize + nameLength + skipped > archive.size()) return std::nullopt;
    entry.name = archive.substr(at + kCentralEntrySize, nameLength);
    at += kCentralEntrySize + nameLength + skipped;
    if (entry.name.empty() || entry.name.back() == '/') continue;  // a folder
    const bool wanted = pathEndsInAnyCase(entry.name, ".jpz") || pathEndsInAnyCase(entry.name, ".xml");
    if (!chosen || (wanted && !pathEndsInAnyCase(chosen->name, ".jpz") && !pathEndsInAnyCase(chosen->name, ".xml")))
      chosen = entry;
  }
  if (!chosen) {
    reason = "its zip archive holds no file";
    return std::nullopt;
  }

  const std::size_t local = chosen->localHeader;
  if (local + kLocalHeaderSize > archive.size() || archive.compare(local, 4, "PK\x03\x04") != 0) return std::nullopt;
  const std::size_t data = local + kLocalHeaderSize + word16(archive, local + 26) + word16(archive, local + 28);
  if (data > archive.size() || chosen->packedSize > archive.size() - data) return std::nullopt;
  if (chosen->size > limit) {
    reason = "the file in its zip archive is too large to be a crossword";
    return std::nullopt;
  }
  const std::string_view packed = archive.substr(data, chosen->packedSize);
  std::optional<std::string> bytes;
  if (chosen->method == 0) {
    bytes = std::string(packed);
  } else if (chosen->method == 8) {
    bytes = inflate(packed, chosen->size);
  } else {
    reason = "its zip archive is packed in a way vanto14 cannot unpack";
    return std::nullopt;
  }
  if (!bytes || bytes->size() != chosen->size || crc32(*bytes) != chosen->crc) return std::nullopt;
  reason.clear();
  return bytes;
}

}  // namespace vanto
