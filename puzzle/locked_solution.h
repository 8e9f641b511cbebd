// The solution of a locked (scrambled) puzzle. Its white squares' letters,
// read down the columns, were shifted by the digits of a four-digit key,
// rotated and interleaved four times; the puzzle keeps the checksum of the
// letters as they were, which tells when a key gives them back. The key is
// searched for once, the first time the letters are asked for (a full grid
// to check), never while the puzzle is only opened or played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vanto {

// The checksum the binary crossword format keeps of the letters: rotate the
// sum right by one bit, then add the byte, for each byte.
std::uint16_t letterChecksum(std::string_view bytes, std::uint16_t sum = 0);

// The letters unscrambled with a key of four digits 1..9 (letters that are
// not all capitals come back as they are).
std::string unscrambledLetters(std::string letters, int key);

class LockedSolution {
 public:
  LockedSolution() = default;
  explicit LockedSolution(std::uint16_t letterSum) : letterSum_(letterSum) {}

  std::uint16_t letterSum() const { return letterSum_; }
  // The letters the scrambled ones came from, when exactly one key gives
  // letters with the kept checksum; none otherwise. Found on the first call
  // and kept (the scrambled letters of one puzzle never change).
  const std::optional<std::string>& unscrambled(const std::string& scrambled) const;

  // Two locked solutions are the same when they keep the same checksum:
  // what was found is worked out from the puzzle.
  friend bool operator==(const LockedSolution& a, const LockedSolution& b) { return a.letterSum_ == b.letterSum_; }

 private:
  std::uint16_t letterSum_ = 0;
  mutable bool searched_ = false;
  mutable std::optional<std::string> found_;
};

}  // namespace vanto
