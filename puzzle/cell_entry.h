// CellEntry: what one white square holds, one capital letter "A".."Z" or
// nothing. Nothing else can be made into an entry, so a damaged saved game or
// a stray key can never put another byte into the grid.
#pragma once

#include <string>

namespace vanto {

class CellEntry {
 public:
  constexpr CellEntry() = default;  // empty
  // The entry of a capital letter; any other byte gives an empty entry.
  static constexpr CellEntry of(char letter) {
    return letter >= 'A' && letter <= 'Z' ? CellEntry(letter) : CellEntry();
  }

  constexpr bool empty() const { return letter_ == 0; }
  constexpr char letter() const { return letter_; }  // 'A'..'Z', or 0 when empty
  // 1..26 for "A".."Z", 0 when empty: the entry's slot in lists by letter.
  constexpr int alphabetPosition() const { return empty() ? 0 : letter_ - 'A' + 1; }
  std::string text() const { return empty() ? std::string() : std::string(1, letter_); }
  constexpr void clear() { letter_ = 0; }

  friend constexpr bool operator==(CellEntry, CellEntry) = default;

 private:
  constexpr explicit CellEntry(char letter) : letter_(letter) {}
  char letter_ = 0;
};

}  // namespace vanto
