// Raw DEFLATE data (RFC 1951) and the zip archives that carry it, for
// zip-packed crossword files. Small and strict: any damage, and any output
// beyond the limit, is a refusal rather than a guess.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanto {

// The bytes the compressed data stands for, or none when it is damaged or
// would come to more than limit bytes.
std::optional<std::string> inflate(std::string_view compressed, std::size_t limit);

std::uint32_t crc32(std::string_view bytes);

// The first member of a zip archive whose name ends in one of the endings
// (any case), else its first file: its bytes, stored or deflated and checked
// against its CRC; or why not, in reason.
std::optional<std::string> zipMember(std::string_view archive, std::size_t limit, std::string& reason);

}  // namespace vanto
