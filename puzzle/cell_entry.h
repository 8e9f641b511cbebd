// CellEntry: what one white square holds: nothing, one capital letter "A".."Z",
// or, in a rebus square, a few capitals together. Nothing else can be made into
// an entry, so a damaged saved game or a stray key can never put another byte
// into the grid.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vanto {

class CellEntry {
 public:
  static constexpr int kMostLetters = 32;  // the longest rebus entry

  constexpr CellEntry() = default;  // empty
  // The entry of a capital letter; any other byte gives an empty entry.
  static constexpr CellEntry of(char letter) {
    CellEntry entry;
    if (isCapital(letter)) entry.letters_[entry.length_++] = letter;
    return entry;
  }
  // The entry of up to kMostLetters capitals; anything else gives an empty entry.
  static constexpr CellEntry ofLetters(std::string_view capitals) {
    CellEntry entry;
    if (capitals.size() > static_cast<std::size_t>(kMostLetters)) return entry;
    for (const char c : capitals)
      if (!isCapital(c)) return CellEntry();
    for (const char c : capitals) entry.letters_[entry.length_++] = c;
    return entry;
  }

  constexpr bool empty() const { return length_ == 0; }
  constexpr int size() const { return length_; }
  constexpr bool rebus() const { return length_ > 1; }
  // The first letter, 'A'..'Z', or 0 when empty.
  constexpr char letter() const { return empty() ? char{0} : letters_[0]; }
  constexpr char letterAt(int k) const { return letters_[k]; }
  // 1..26 for "A".."Z", 0 when empty: the first letter's slot in lists by letter.
  constexpr int alphabetPosition() const { return empty() ? 0 : letters_[0] - 'A' + 1; }
  std::string text() const { return std::string(letters_.data(), static_cast<std::size_t>(length_)); }
  constexpr void clear() { *this = CellEntry(); }

  friend constexpr bool operator==(const CellEntry&, const CellEntry&) = default;

 private:
  static constexpr bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
  std::array<char, kMostLetters> letters_{};
  int length_ = 0;
};

}  // namespace vanto
