// One round: shift each letter by the key digit of its place (cycling
// through the four), rotate left by the round's digit, then interleave the
// second half with the first.
#include "formats/private/puz_scramble.h"

#include <algorithm>
#include <array>

#include "formats/private/puz_layout.h"

namespace vanto {

namespace {

std::array<int, 4> digitsOf(int key) { return {key / 1000 % 10, key / 100 % 10, key / 10 % 10, key % 10}; }

char shifted(char letter, int by) { return static_cast<char>('A' + (letter - 'A' + by + 26) % 26); }

bool allCapitals(const std::string& letters) {
  return std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

std::string scrambledLetters(std::string letters, int key) {
  const std::array<int, 4> digits = digitsOf(key);
  const std::size_t size = letters.size();
  if (size == 0 || !allCapitals(letters)) return letters;
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i < size; ++i) letters[i] = shifted(letters[i], digits[i % 4]);
    std::rotate(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(digits[round] % size), letters.end());
    const std::size_t half = size / 2;
    std::string mixed;
    for (std::size_t i = 0; i < size - half; ++i) {
      mixed += letters[half + i];
      if (i < half) mixed += letters[i];
    }
    letters = mixed;
  }
  return letters;
}

}  // namespace vanto
