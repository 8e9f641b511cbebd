#include "flow/closing_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "art/credits.h"
#include "flow/keyboard_locks.h"

namespace vanto {
namespace {

constexpr char kShade = static_cast<char>(178);
constexpr std::size_t kNoticeWidth = 34;
constexpr std::size_t kProductWidth = 51;

std::string centred(std::string_view text, std::size_t width) {
  const std::size_t left = (width - text.size()) / 2;
  return std::string(left, ' ') + std::string(text) + std::string(width - text.size() - left, ' ');
}

// The notice inside the box, rows 4 to 11.
std::array<std::string, 8> noticeLines() {
  return {
      "      The QUILLORAN Crossword     ",
      "       Published Every Monday     ",
      "                by                ",
      centred(kAuthorName, kNoticeWidth),
      centred("27 Tamarack Lane, Wrenfield", kNoticeWidth),
      centred("Ontario  K9Z 1R4", kNoticeWidth),
      centred("Canada", kNoticeWidth),
      centred(kContactEmail, kNoticeWidth),
  };
}

struct Line {
  int row;
  int column;
  std::string_view text;
};

constexpr std::array<Line, 2> kAuthorsCall = {{
    {15, 13, " ATTENTION AUTHORS: Publish Your Manuscript Electronically "},
    {16, 28, " Inquire From Above Address "},
}};
constexpr Line kAdvertising = {21, 13, "     To Advertise In This Crossword, Contact The Above     "};

std::array<std::string, 2> productLines() {
  return {
      centred("Also Available: The QUILLORAN Cryptic Collection", kProductWidth),
      centred("Download QCRYPT01.ZIP From Our Bulletin Board", kProductWidth),
  };
}

std::string boxRow(char left, char fill, char right) {
  return std::string(" ") + left + std::string(38, fill) + right + " ";
}

}  // namespace

void showClosingScreen(Program& program) {
  restoreKeyboardLocks(program.state, program.console.keyboard);
  Screen& screen = program.console.screen;
  TextLayer& text = screen.text;
  screen.setDisplayMode(DisplayMode::text);

  text.setTextColour(2, 4);
  const std::string shadedRow(80, kShade);
  for (int row = 1; row <= 24; ++row) {
    text.locate(row, 1);
    text.printText(shadedRow);
  }

  text.setTextColour(7, 4);
  text.locate(3, 21);
  text.printLine(boxRow(static_cast<char>(201), static_cast<char>(205), static_cast<char>(187)));
  for (int row = 4; row <= 11; ++row) {
    text.locate(row, 21);
    text.printLine(boxRow(static_cast<char>(186), ' ', static_cast<char>(186)));
  }
  text.locate(12, 21);
  text.printLine(boxRow(static_cast<char>(200), static_cast<char>(205), static_cast<char>(188)));

  text.setTextColour(12, 9);
  const auto notice = noticeLines();
  for (int row = 4; row <= 11; ++row) {
    text.locate(row, 25);
    text.printLine(notice[static_cast<std::size_t>(row - 4)]);
  }

  text.setTextColour(14, 9);
  for (const Line& line : kAuthorsCall) {
    text.locate(line.row, line.column);
    text.printLine(line.text);
  }

  text.setTextColour(15, 9);
  const auto products = productLines();
  text.locate(18, 17);
  text.printLine(products[0]);
  text.locate(19, 17);
  text.printLine(products[1]);

  text.setTextColour(14, 9);
  text.locate(kAdvertising.row, kAdvertising.column);
  text.printLine(kAdvertising.text);

  text.locate(24, 1);
}

}  // namespace vanto
