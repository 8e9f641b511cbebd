// Undoing one round: de-interleave (even places held the second half, odd
// places the first), rotate right by the round's digit, and shift each
// letter back by the key digit of its place, cycling through the four.
#include "puzzle/locked_solution.h"

#include <algorithm>
#include <array>

namespace vanto {

namespace {

std::array<int, 4> digitsOf(int key) { return {key / 1000 % 10, key / 100 % 10, key / 10 % 10, key % 10}; }

bool allCapitals(std::string_view letters) {
  return std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The rounds undone into letters, with spare as room to work in (no
// allocation once both are as long as the letters: the key search calls it
// thousands of times). Letters are kept as 0..25 while shifting.
void unscrambleInPlace(std::string& letters, std::string& spare, int key) {
  const std::array<int, 4> digits = digitsOf(key);
  const std::size_t size = letters.size();
  spare.resize(size);
  const std::size_t half = size / 2;
  for (int round = 3; round >= 0; --round) {
    for (std::size_t i = 0; i < size; ++i) spare[i % 2 == 0 ? half + i / 2 : i / 2] = letters[i];
    const std::size_t by = static_cast<std::size_t>(digits[round]) % size;
    for (std::size_t i = 0; i < size; ++i) letters[(i + by) % size] = spare[i];
    for (std::size_t i = 0; i < size; ++i) {
      const int back = letters[i] - 'A' - digits[i % 4];
      letters[i] = static_cast<char>('A' + (back < 0 ? back + 26 : back));
    }
  }
}

}  // namespace

std::uint16_t letterChecksum(std::string_view bytes, std::uint16_t sum) {
  for (const char byte : bytes) {
    sum = static_cast<std::uint16_t>((sum & 1) ? (sum >> 1) | 0x8000 : sum >> 1);
    sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(byte));
  }
  return sum;
}

std::string unscrambledLetters(std::string letters, int key) {
  if (letters.empty() || !allCapitals(letters)) return letters;
  std::string spare;
  unscrambleInPlace(letters, spare, key);
  return letters;
}

const std::optional<std::string>& LockedSolution::unscrambled(const std::string& scrambled) const {
  if (searched_) return found_;
  searched_ = true;
  if (scrambled.empty() || !allCapitals(scrambled)) return found_;
  std::string letters;
  std::string spare;
  int matches = 0;
  for (int key = 1111; key <= 9999; ++key) {
    if (key / 1000 % 10 == 0 || key / 100 % 10 == 0 || key / 10 % 10 == 0 || key % 10 == 0) continue;
    letters = scrambled;
    unscrambleInPlace(letters, spare, key);
    if (letterChecksum(letters) != letterSum_) continue;
    if (++matches > 1) {
      found_.reset();
      return found_;
    }
    found_ = letters;
  }
  return found_;
}

}  // namespace vanto
