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

namespace {

// Undoes the rounds into letters, with spare as room to work in (no
// allocation once both are as long as the letters: the key search calls it
// thousands of times).
void unscrambleInPlace(std::string& letters, std::string& spare, int key) {
  const std::array<int, 4> digits = digitsOf(key);
  const std::size_t size = letters.size();
  spare.resize(size);
  const std::size_t half = size / 2;
  for (int round = 3; round >= 0; --round) {
    // Even places held the second half, odd places the first.
    for (std::size_t i = 0; i < size; ++i) spare[i % 2 == 0 ? half + i / 2 : i / 2] = letters[i];
    const std::size_t by = static_cast<std::size_t>(digits[round]) % size;
    for (std::size_t i = 0; i < size; ++i) letters[(i + by) % size] = spare[i];
    for (std::size_t i = 0; i < size; ++i) letters[i] = shifted(letters[i], -digits[i % 4]);
  }
}

}  // namespace

std::string unscrambledLetters(std::string letters, int key) {
  if (letters.empty() || !allCapitals(letters)) return letters;
  std::string spare;
  unscrambleInPlace(letters, spare, key);
  return letters;
}

std::string columnLetters(const PuzzleDraft& draft) {
  std::string letters;
  for (int column = 0; column < draft.width; ++column) {
    for (int row = 0; row < draft.height; ++row) {
      const PuzzleSquare& square = draft.squares[static_cast<std::size_t>(row * draft.width + column)];
      if (!square.block && !square.omitted && !square.solution.empty()) letters += square.solution[0];
    }
  }
  return letters;
}

bool unscrambleSolution(PuzzleDraft& draft, std::uint16_t letterSum) {
  const std::string scrambled = columnLetters(draft);
  if (scrambled.empty() || !allCapitals(scrambled)) return false;
  std::string found;
  std::string letters;
  std::string spare;
  int matches = 0;
  for (int key = 1111; key <= 9999; ++key) {
    if (key / 1000 % 10 == 0 || key / 100 % 10 == 0 || key / 10 % 10 == 0 || key % 10 == 0) continue;
    letters = scrambled;
    unscrambleInPlace(letters, spare, key);
    if (puz::checksum(letters) != letterSum) continue;
    if (++matches > 1) return false;
    found = letters;
  }
  if (matches != 1) return false;
  std::size_t next = 0;
  for (int column = 0; column < draft.width; ++column) {
    for (int row = 0; row < draft.height; ++row) {
      PuzzleSquare& square = draft.squares[static_cast<std::size_t>(row * draft.width + column)];
      if (square.block || square.omitted || square.solution.empty()) continue;
      if (square.solution.size() == 1) square.solution = std::string(1, found[next]);
      ++next;
    }
  }
  return true;
}

}  // namespace vanto
