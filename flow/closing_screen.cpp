// The closing notice in 80x25 colour text: the shaded background, the box
// with the series' notice in it, and the lines below, each block at its row,
// column and colours.
#include "flow/closing_screen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/puzzle_words.h"
#include "flow/keyboard_locks.h"
#include "platform/code_page_437.h"
#include "platform/palette.h"
#include "platform/text_rows.h"
#include "puzzle/credits.h"

namespace vanto {
namespace {

constexpr std::size_t kNoticeWidth = 34;
constexpr std::size_t kProductWidth = 51;

// The shaded background: code 178 all the way across.
std::string shadedRow() {
  std::string row;
  for (int column = 1; column <= 80; ++column) row += "▓";
  return row;
}

std::string centred(std::string_view text, std::size_t width) {
  const std::size_t left = (width - text.size()) / 2;
  return std::string(left, ' ') + std::string(text) + std::string(width - text.size() - left, ' ');
}

// The notice inside the box, rows 4 to 11.
std::array<std::string, 8> noticeLines() {
  return {
      "      The " + std::string(kBrandName) + " Crossword     ",
      "       Published Every Monday     ",
      "                by                ",
      centred(kAuthorName, kNoticeWidth),
      centred("27 Tamarack Lane, Wrenfield", kNoticeWidth),
      centred("Ontario  K9Z 1R4", kNoticeWidth),
      centred("Canada", kNoticeWidth),
      centred(kContactEmail, kNoticeWidth),
  };
}

std::array<std::string, 2> productLines() {
  return {
      centred("Also Available: The " + std::string(kBrandName) + " Cryptic Collection", kProductWidth),
      centred("Download QCRYPT01.ZIP From Our Bulletin Board", kProductWidth),
  };
}

constexpr RowEnd kStay = RowEnd::stay;
constexpr RowEnd kLine = RowEnd::nextLine;

// A block of rows printed from one column in one pair of colours. The
// screen is drawn block by block in this order, later blocks over earlier
// ones; text is written as the characters it shows.
struct TextBlock {
  int firstRow;
  int column;
  Colour foreground;
  Colour background;  // only its low three bits show: light blue is blue
  RowEnd end;         // of each row
  std::vector<std::string> rows;
};

// A puzzle from elsewhere: its own words in the box, and none of the series'
// notices below it. Its words come as code page 437 bytes, the box's in UTF-8.
std::vector<std::string> ownNoticeLines(const Puzzle& puzzle) {
  const PuzzleWords& words = puzzle.text();
  const auto line = [](const std::string& utf8) {
    std::string bytes = toCodePage437(utf8);
    if (bytes.size() > kNoticeWidth) bytes.resize(kNoticeWidth);
    std::string shown;
    for (const char c : centred(bytes, kNoticeWidth))
      appendUtf8(shown, unicodeOfCodePage437(static_cast<std::uint8_t>(c)));
    return shown;
  };
  return {line(""),
          line(words.title),
          line(""),
          line(words.author.empty() ? "" : "by"),
          line(words.author),
          line(""),
          line(words.copyright),
          line(words.publisher)};
}

std::vector<TextBlock> noticeScreen(const Puzzle& puzzle) {
  const auto products = productLines();
  const auto notice = noticeLines();
  const bool series = screenWordsOf(puzzle).inSeries;
  // clang-format off
  return {
      // Row 25 is never written.
      {1,  1,  Colour::green,     Colour::red,       kStay, std::vector<std::string>(24, shadedRow())},
      {3,  21, Colour::lightGrey, Colour::red,       kLine, {
          " ╔══════════════════════════════════════╗ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ║                                      ║ ",
          " ╚══════════════════════════════════════╝ ",
      }},
      {4,  25, Colour::lightRed,  Colour::lightBlue, kLine, series ? std::vector<std::string>(notice.begin(), notice.end())
                                                                       : ownNoticeLines(puzzle)},
      {15, 13, Colour::yellow,    Colour::lightBlue, kLine, {" ATTENTION AUTHORS: Publish Your Manuscript Electronically "}},
      {16, 28, Colour::yellow,    Colour::lightBlue, kLine, {" Inquire From Above Address "}},
      {18, 17, Colour::white,     Colour::lightBlue, kLine, {products.begin(), products.end()}},
      {21, 13, Colour::yellow,    Colour::lightBlue, kLine, {"     To Advertise In This Crossword, Contact The Above     "}},
  };
  // clang-format on
}

std::vector<TextBlock> noticeScreenOf(const Puzzle& puzzle) {
  std::vector<TextBlock> blocks = noticeScreen(puzzle);
  if (!screenWordsOf(puzzle).inSeries) blocks.resize(3);  // the series' notices stay off
  return blocks;
}

}  // namespace

std::vector<std::string> closingNoticeLines(const Puzzle& puzzle) {
  std::vector<std::string> lines;
  for (const TextBlock& block : noticeScreenOf(puzzle)) {
    if (block.background != Colour::lightBlue) continue;  // the shading and the box
    lines.insert(lines.end(), block.rows.begin(), block.rows.end());
  }
  return lines;
}

void showClosingScreen(Program& program) {
  restoreKeyboardLocks(program.run, program.console.keyboard);
  Screen& screen = program.console.screen;
  TextLayer& text = screen.text;
  screen.setDisplayMode(DisplayMode::text);

  for (const TextBlock& block : noticeScreenOf(program.puzzle)) {
    int row = block.firstRow;
    for (const std::string& line : block.rows) {
      const std::string bytes = toCodePage437(line);
      printRow(text, {row++, block.column, {{{bytes, block.foreground, block.background}}}, block.end});
    }
  }
  text.locate(24, 1);
}

}  // namespace vanto
