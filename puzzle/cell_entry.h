// CellEntry: what one white square holds: nothing, one answer character (a
// capital letter "A".."Z", a digit or a printable sign), or, in a rebus square,
// several together. Nothing else can be made into an entry, so a damaged saved
// game or a stray key can never put another byte into the grid; which of these
// a square takes is the puzzle's (puzzle/answer_characters.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vanto {

class CellEntry {
 public:
  static constexpr int kMostLetters = 32;  // the longest rebus entry

  constexpr CellEntry() = default;  // empty
  // The entry of one answer character; any other byte gives an empty entry.
  static constexpr CellEntry of(char character) {
    CellEntry entry;
    if (isAnswerCharacter(character)) entry.letters_[entry.length_++] = character;
    return entry;
  }
  // The entry of up to kMostLetters answer characters; anything else gives an
  // empty entry.
  static constexpr CellEntry ofLetters(std::string_view characters) {
    CellEntry entry;
    if (characters.size() > static_cast<std::size_t>(kMostLetters)) return entry;
    for (const char c : characters)
      if (!isAnswerCharacter(c)) return CellEntry();
    for (const char c : characters) entry.letters_[entry.length_++] = c;
    return entry;
  }

  // A capital, a digit or a printable ASCII sign, but for those the crossword
  // files mark blocks and squares outside the grid with ("#", ".", ":", "_");
  // never a small letter, a space or a byte outside ASCII.
  static constexpr bool isAnswerCharacter(char c) {
    return c >= '!' && c <= '~' && !(c >= 'a' && c <= 'z') && c != '#' && c != '.' && c != ':' && c != '_';
  }
  static constexpr bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

  constexpr bool empty() const { return length_ == 0; }
  constexpr int size() const { return length_; }
  constexpr bool rebus() const { return length_ > 1; }
  // The first character, or 0 when empty.
  constexpr char letter() const { return empty() ? char{0} : letters_[0]; }
  constexpr char letterAt(int k) const { return letters_[k]; }
  // 1..26 for "A".."Z", 0 when empty or not a letter: the first letter's slot
  // in lists by letter.
  constexpr int alphabetPosition() const { return empty() || !isCapital(letters_[0]) ? 0 : letters_[0] - 'A' + 1; }
  std::string text() const { return std::string(letters_.data(), static_cast<std::size_t>(length_)); }
  constexpr void clear() { *this = CellEntry(); }

  friend constexpr bool operator==(const CellEntry&, const CellEntry&) = default;

 private:
  std::array<char, kMostLetters> letters_{};
  int length_ = 0;
};

}  // namespace vanto
