// The text layer's cursor, colours and writing rules. In the graphics mode a
// character overwrites its whole 8x16 cell on the surface (glyph in the
// foreground colour, the rest black); in the text mode it goes into the 80x25
// cell array that renderTextMode paints.
#include "platform/textlayer.h"

#include <algorithm>
#include <cstring>

#include "platform/font.h"

namespace vanto {

namespace {

constexpr int kGraphicsScrollBottom = 29;
constexpr int kTextScrollBottom = 24;
constexpr int kTabWidth = 8;
// Integers are 16-bit in this program, so no count beyond this is meaningful;
// refusing it keeps a stray value from asking for gigabytes.
constexpr int kLongestRepeat = 32767;

enum ControlCode : std::uint8_t {
  kBell = 7,
  kTab = 9,
  kLineFeed = 10,
  kHome = 11,
  kClear = 12,
  kCarriageReturn = 13,
  kCursorRight = 28,
  kCursorLeft = 29,
  kCursorUp = 30,
  kCursorDown = 31,
};

bool isControlCode(std::uint8_t byte) {
  // Backspace (8) is not among them: it is drawn as its picture.
  return (byte >= kBell && byte <= kCarriageReturn && byte != 8) || (byte >= kCursorRight && byte <= kCursorDown);
}

}  // namespace

TextLayer::TextLayer(Surface& surface) : surface_(surface) { resetForMode(surface.displayMode()); }

int TextLayer::rows() const { return surface_.displayMode() == DisplayMode::graphics ? kGraphicsRows : kTextRows; }

void TextLayer::resetForMode(DisplayMode mode) {
  home();
  textForeground_ = 7;
  textBackground_ = 0;
  textBlink_ = false;
  if (mode == DisplayMode::text) {
    cells_.fill(TextCell{});
    ++version_;
  }
}

void TextLayer::home() {
  row_ = 1;
  column_ = 1;
}

void TextLayer::locate(int row, int column) {
  if (row < 1 || row > rows() || column < 1 || column > kColumns) {
    surface_.errors().raise(kIllegalFunctionCall);
    return;
  }
  row_ = row;
  column_ = column;
}

void TextLayer::setTextColour(std::optional<int> foreground, std::optional<int> background) {
  if (surface_.displayMode() == DisplayMode::graphics) {
    if (background || (foreground && (*foreground < 0 || *foreground > 15))) {
      surface_.errors().raise(kIllegalFunctionCall);
      return;
    }
    if (foreground) surface_.setForegroundColour(*foreground);
    return;
  }
  if ((foreground && (*foreground < 0 || *foreground > 31)) || (background && (*background < 0 || *background > 15))) {
    surface_.errors().raise(kIllegalFunctionCall);
    return;
  }
  if (foreground) {
    textForeground_ = *foreground % 16;
    textBlink_ = *foreground >= 16;
  }
  // Only three bits of background exist in a cell's attribute.
  if (background) textBackground_ = *background % 8;
}

void TextLayer::printText(std::string_view text) {
  const int room = kColumns - column_ + 1;
  if (column_ != 1 && static_cast<int>(text.size()) > room) lineEnd();
  for (char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (isControlCode(byte)) {
      control(byte);
      continue;
    }
    if (column_ > kColumns) lineEnd();
    put(byte);
    ++column_;
  }
}

void TextLayer::printLine(std::string_view text) {
  printText(text);
  lineEnd();
}

void TextLayer::printTwoPlaces(int n) {
  if (n >= 0 && n <= 9) {
    printText(std::string{' ', static_cast<char>('0' + n)});
  } else if (n >= -9 && n <= 99) {
    printText(std::to_string(n));
  } else {
    printText("%" + std::to_string(n));
  }
}

void TextLayer::printSpaces(int n) {
  // Blanks run on like any other characters; they are not moved to a fresh
  // row as a text that does not fit would be.
  for (int i = 0; i < (n < 0 ? 0 : n % kColumns); ++i) {
    if (column_ > kColumns) lineEnd();
    put(' ');
    ++column_;
  }
}

void TextLayer::control(std::uint8_t code) {
  switch (code) {
    case kTab:
      if (column_ > kColumns) lineEnd();
      column_ = ((column_ - 1) / kTabWidth + 1) * kTabWidth + 1;
      break;
    case kLineFeed: lineEnd(); break;
    case kHome: home(); break;
    case kClear: clearCells(); break;
    case kCarriageReturn: column_ = 1; break;
    case kCursorRight: column_ = std::min(column_ + 1, kColumns); break;
    case kCursorLeft: column_ = std::max(std::min(column_, kColumns) - 1, 1); break;
    case kCursorUp: row_ = std::max(row_ - 1, 1); break;
    case kCursorDown: row_ = std::min(row_ + 1, rows()); break;
    default: break;  // the bell makes no sound here
  }
}

void TextLayer::lineEnd() {
  column_ = 1;
  const int bottom = surface_.displayMode() == DisplayMode::graphics ? kGraphicsScrollBottom : kTextScrollBottom;
  if (row_ >= bottom) {
    scrollRegion();
    row_ = bottom;
  } else {
    ++row_;
  }
}

void TextLayer::scrollRegion() {
  if (surface_.displayMode() == DisplayMode::graphics) {
    surface_.frame().scrollUp(0, kGraphicsScrollBottom * kGlyphHeight - 1, kGlyphHeight);
    return;
  }
  std::memmove(&cells_[0], &cells_[kColumns], sizeof(TextCell) * kColumns * (kTextScrollBottom - 1));
  const TextCell blank{' ', static_cast<std::uint8_t>(textForeground_), static_cast<std::uint8_t>(textBackground_),
                       false};
  std::fill_n(&cells_[kColumns * (kTextScrollBottom - 1)], kColumns, blank);
  ++version_;
}

void TextLayer::clearCells() {
  home();
  if (surface_.displayMode() == DisplayMode::graphics) {
    surface_.frame().fill(kWholeScreen, 0);
    return;
  }
  cells_.fill(
      TextCell{' ', static_cast<std::uint8_t>(textForeground_), static_cast<std::uint8_t>(textBackground_), false});
  ++version_;
}

void TextLayer::put(std::uint8_t character) {
  if (surface_.displayMode() == DisplayMode::text) {
    cells_[(row_ - 1) * kColumns + (column_ - 1)] = TextCell{character, static_cast<std::uint8_t>(textForeground_),
                                                             static_cast<std::uint8_t>(textBackground_), textBlink_};
    ++version_;
    return;
  }
  surface_.frame().setBits8((column_ - 1) * kGlyphWidth, (row_ - 1) * kGlyphHeight, kVgaFont[character],
                            static_cast<std::uint8_t>(surface_.foregroundColour()));
}

std::string repeatChar(ErrorChannel& errors, int n, std::uint8_t code) {
  if (n < 0 || n > kLongestRepeat) {
    errors.raise(kIllegalFunctionCall);
    return {};
  }
  return std::string(static_cast<std::size_t>(n), static_cast<char>(code));
}

std::string repeatChar(ErrorChannel& errors, int n, std::string_view text) {
  if (text.empty()) {
    errors.raise(kIllegalFunctionCall);
    return {};
  }
  return repeatChar(errors, n, static_cast<std::uint8_t>(text.front()));
}

}  // namespace vanto
