// Character-cell text over the surface: 80x30 cells of 8x16 pixels in the
// graphics mode, 80x25 colour cells in the text mode. Handles the cursor with
// its deferred wrap, line ends and scrolling, the control codes, and the small
// number and repeat helpers the screens use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace vanto {

inline constexpr int kColumns = 80;
inline constexpr int kGraphicsRows = 30;
inline constexpr int kTextRows = 25;

// One cell of the 80x25 text mode.
struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool blink = false;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

class TextLayer {
 public:
  explicit TextLayer(Surface& surface);

  // Called by Screen when the display mode is switched or the screen cleared.
  void resetForMode(DisplayMode mode);
  void home();

  void locate(int row, int column);
  // Graphics mode: setTextColour(fg). Text mode: either may be left out.
  void setTextColour(std::optional<int> foreground, std::optional<int> background = {});
  void printText(std::string_view text);
  void printLine(std::string_view text);
  void printTwoPlaces(int n);
  void printSpaces(int n);  // n mod 80 blanks; a negative n writes none

  int row() const { return row_; }
  int column() const { return column_; }
  int rows() const;  // 30 or 25

  // Text mode cells, row-major, 80 x 25.
  const std::array<TextCell, kColumns * kTextRows>& cells() const { return cells_; }
  const TextCell& cell(int row, int column) const { return cells_[(row - 1) * kColumns + (column - 1)]; }
  int textForeground() const { return textForeground_; }
  int textBackground() const { return textBackground_; }
  // Bumped by every text-mode write, like Surface::version().
  std::uint64_t version() const { return version_; }

 private:
  void lineEnd();
  void put(std::uint8_t character);  // into the cursor cell; the cursor stays
  void control(std::uint8_t code);
  void scrollRegion();
  void clearCells();  // the whole screen blank, cursor home

  Surface& surface_;
  int row_ = 1;
  int column_ = 1;
  std::array<TextCell, kColumns * kTextRows> cells_{};
  int textForeground_ = 7;
  int textBackground_ = 0;
  bool textBlink_ = false;
  std::uint64_t version_ = 0;
};

// n copies of a character; a negative n (or one beyond 32767, the largest
// count the program's integers hold) raises error 5 and gives "", as does an
// empty text.
std::string repeatChar(ErrorChannel& errors, int n, std::uint8_t code);
std::string repeatChar(ErrorChannel& errors, int n, std::string_view text);

}  // namespace vanto
