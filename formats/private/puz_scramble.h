// Locked solutions of the binary format. The letters of the white squares,
// read down the columns, are shifted by the digits of a four-digit key,
// rotated and interleaved four times; the header keeps the checksum of the
// letters as they were, which tells when a key gives them back.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/puzzle.h"

namespace vanto {

// The letters scrambled or unscrambled with a key of four digits 1..9.
std::string scrambledLetters(std::string letters, int key);
std::string unscrambledLetters(std::string letters, int key);

// The white squares' letters, down the columns (a rebus square by its first).
std::string columnLetters(const PuzzleDraft& draft);

// Tries every key on the draft's scrambled letters; when exactly one gives
// letters with the header's checksum, the draft's solution becomes them
// (rebus squares keep their own) and true is returned.
bool unscrambleSolution(PuzzleDraft& draft, std::uint16_t letterSum);

}  // namespace vanto
