// The instructions panel and the clue boxes, printed once while the play
// screen is composed and never redrawn.
#include "flow/panels.h"

#include <array>
#include <string_view>

#include "platform/code_page_437.h"
#include "platform/palette.h"

namespace vanto {
namespace {

constexpr Colour kGrey = Colour::lightGrey;
constexpr Colour kYellow = Colour::yellow;  // the keys the player presses
constexpr Colour kGreen = Colour::green;    // the clue-box frames

struct Piece {
  std::string_view text;
  Colour colour;
};

// The arrows are the code page 437 characters 27, 24, 25, 26: left, up, down, right.
constexpr std::string_view kArrows = "\x1b\x18\x19\x1a";

struct InstructionRow {
  int row;
  std::array<Piece, 5> pieces;  // unused slots are empty
};

// Each row is 35 characters, from column 45.
constexpr std::array<InstructionRow, 7> kInstructions = {{
    {23, {{{" Use ArrowKeys ", kGrey}, {kArrows, kYellow}, {" To Move Cursor ", kGrey}}}},
    {24, {{{"   Type/Over-type Any Character    ", kGrey}}}},
    {25, {{{"                                   ", kGrey}}}},
    {26, {{{"    ", kGrey}, {"Spacebar", kYellow}, {" To Erase Character    ", kGrey}}}},
    {27, {{{"      ", kGrey}, {"\\", kYellow}, {" or ", kGrey}, {"/", kYellow}, {" To See Solution       ", kGrey}}}},
    {28, {{{"                                   ", kGrey}}}},
    {29, {{{"             ", kGrey}, {"Esc", kYellow}, {" To Quit           ", kGrey}}}},
}};
constexpr int kInstructionsColumn = 45;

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
  for (const InstructionRow& line : kInstructions) {
    text.locate(line.row, kInstructionsColumn);
    for (const Piece& piece : line.pieces) {
      if (piece.text.empty()) continue;
      text.setTextColour(number(piece.colour));
      text.printText(piece.text);
    }
  }

  text.setTextColour(number(kGreen));
  for (const FrameRow& frame : kClueBoxes) {
    text.locate(frame.row, kClueBoxColumn);
    text.printText(toCodePage437(frame.text));
  }
}

}  // namespace vanto
