// The instructions panel and the clue boxes, printed once while the play
// screen is composed and never redrawn.
#include "flow/panels.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/code_page_437.h"
#include "platform/palette.h"
#include "platform/text_rows.h"

namespace vanto {
namespace {

constexpr Colour kGrey = Colour::lightGrey;
constexpr Colour kYellow = Colour::yellow;  // the keys the player presses
constexpr Colour kGreen = Colour::green;    // the clue-box frames

// The arrows are the code page 437 characters 27, 24, 25, 26: left, up, down, right.
constexpr std::string_view kArrows = "\x1b\x18\x19\x1a";

// Each row is 35 characters, from column 45.
// clang-format off
constexpr std::array<TextRow, 7> kInstructions = {{
    {23, 45, {{{" Use ArrowKeys ", kGrey}, {kArrows, kYellow}, {" To Move Cursor ", kGrey}}}},
    {24, 45, {{{"   Type/Over-type Any Character    ", kGrey}}}},
    {25, 45, {{{"                                   ", kGrey}}}},
    {26, 45, {{{"    ", kGrey}, {"Spacebar", kYellow}, {" To Erase Character    ", kGrey}}}},
    {27, 45, {{{"      ", kGrey}, {"\\", kYellow}, {" or ", kGrey}, {"/", kYellow}, {" To See Solution       ", kGrey}}}},
    {28, 45, {{{"                                   ", kGrey}}}},
    {29, 45, {{{"             ", kGrey}, {"Esc", kYellow}, {" To Quit           ", kGrey}}}},
}};
// clang-format on

struct FrameRow {
  int row;
  std::string_view text;  // 40 characters, from column 2
};

constexpr std::array<FrameRow, 6> kClueBoxes = {{
    {23, " ╔══╦════════╡Across╞═════════════════╗ "},
    {24, " ║  ║                                 ║ "},
    {25, " ╚══╩═════════════════════════════════╝ "},
    {27, " ╔══╦═════════╡Down╞══════════════════╗ "},
    {28, " ║  ║                                 ║ "},
    {29, " ╚══╩═════════════════════════════════╝ "},
}};
constexpr int kClueBoxColumn = 2;

}  // namespace

void drawPanels(TextLayer& text) {
  printRows(text, kInstructions);
  for (const FrameRow& frame : kClueBoxes) {
    const std::string bytes = toCodePage437(frame.text);
    printRow(text, {frame.row, kClueBoxColumn, {{{bytes, kGreen}}}});
  }
}

}  // namespace vanto
