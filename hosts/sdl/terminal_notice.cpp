/*
 * Turns the text layer into a string of ANSI escapes and UTF-8, row by row. Trailing unwritten
 * rows are dropped, and a colour escape is added only where the attributes change within a row.
 */
#include "hosts/sdl/terminal_notice.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/code_page_437.h"

namespace vanto {

namespace {

// The VGA's colour order is blue-green-red, ANSI's red-green-blue.
constexpr std::array<int, 8> kAnsiOfVga = {0, 4, 2, 6, 1, 5, 3, 7};

void appendColour(std::string& out, const TextCell& cell, TerminalColours colours) {
  // The leading 0 resets everything first, so a blink from the cell before does not carry over.
  out += "\x1b[0";
  if (colours == TerminalColours::trueColour) {
    const Rgb fg = kPalette[cell.foreground & 15];
    const Rgb bg = kPalette[cell.background & 7];
    out += ";38;2;" + std::to_string(fg.r) + ';' + std::to_string(fg.g) + ';' + std::to_string(fg.b);
    out += ";48;2;" + std::to_string(bg.r) + ';' + std::to_string(bg.g) + ';' + std::to_string(bg.b);
  } else {
    const int fg = cell.foreground & 15;
    // Colours 8 to 15 use the bright codes from 90: foreground 12 gives 90 + kAnsiOfVga[4] = 91,
    // while 4 gives 31.
    out += ';' + std::to_string((fg >= 8 ? 90 : 30) + kAnsiOfVga[fg & 7]);
    out += ';' + std::to_string(40 + kAnsiOfVga[cell.background & 7]);
  }
  if (cell.blink) out += ";5";
  out += 'm';
}

// A row counts as unwritten when its cells all equal a default TextCell, even if something wrote
// that very value.
bool rowUnwritten(const TextLayer& text, int row) {
  for (int column = 1; column <= kColumns; ++column) {
    if (!(text.cell(row, column) == TextCell{})) return false;
  }
  return true;
}

}  // namespace

std::string terminalText(const TextLayer& text, TerminalColours colours) {
  int lastRow = kTextRows;
  while (lastRow > 0 && rowUnwritten(text, lastRow)) --lastRow;
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    // Starting each row without a previous cell forces a fresh colour escape, which is needed
    // because the row before ended with a reset.
    const TextCell* previous = nullptr;
    for (int column = 1; column <= kColumns; ++column) {
      const TextCell& cell = text.cell(row, column);
      const bool sameColours = previous && previous->foreground == cell.foreground &&
                               previous->background == cell.background && previous->blink == cell.blink;
      if (!sameColours) appendColour(out, cell, colours);
      appendUtf8(out, unicodeOfCodePage437(cell.character));
      previous = &cell;
    }
    out += "\x1b[0m\n";
  }
  return out;
}

TerminalColours terminalColoursFromEnvironment() {
  const char* value = std::getenv("COLORTERM");
  // An unset variable is treated like an empty one, and both give the 16 colours.
  const std::string_view colourTerm = value ? value : "";
  return colourTerm == "truecolor" || colourTerm == "24bit" ? TerminalColours::trueColour : TerminalColours::ansi16;
}

}  // namespace vanto
