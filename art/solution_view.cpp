// The solution view's rows, ruling and grey blocks. It touches nothing
// outside the panel.
#include "art/solution_view.h"

#include <array>
#include <string_view>

#include "art/side_panel.h"
#include "platform/drawstring.h"
#include "platform/palette.h"
#include "platform/text_rows.h"
#include "puzzle/solution.h"

namespace vanto {

namespace {

constexpr Colour kGrey = Colour::lightGrey;
constexpr Colour kRed = Colour::red;

constexpr int kFirstSolutionRow = 6;
constexpr int kSolutionColumn = 52;

// A grey block over black squares: an outline drawn from its start point
// that fills itself, or a filled rectangle.
struct GreyBlock {
  int x1, y1, x2, y2;
  std::string_view strokes;  // empty for a rectangle
};
constexpr GreyBlock outline(int x, int y, std::string_view strokes) { return {x, y, 0, 0, strokes}; }
constexpr GreyBlock filled(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, {}}; }

// The order matters where blocks share an edge of grey.
// clang-format off
constexpr std::array<GreyBlock, 12> kGreyBlocks = {
    outline(412,  24, "ta0c7 r31 d15 l16 d15 l15 u30 bf4 p7,7"),                // (0,0) (0,1) (1,0)
    filled (508,  24, 523,  76),                                                // (0,6) (1,6) (2,6)
    outline(619,  24, "c7 l31 d15 r16 d15 r15 u30 bg4 p7,7"),                   // (0,11) (0,12) (1,12)
    outline(460,  77, "c7 d31 r17 d16 r15 u16 r15 u16 l31 u15 l15 bf4 p7,7"),   // (3,3) (4,3..5) (5,4)
    outline(570,  77, "c7 d31 l16 d16 l13 u16 l17 u16 r32 u15 r14 bg4 p7,7"),   // (3,9) (4,7..9) (5,8)
    filled (412, 133, 458, 149),                                                // (6,0) (6,1) (6,2)
    filled (572, 133, 618, 149),                                                // (6,10) (6,11) (6,12)
    outline(460, 170, "c7 d30 r15 u16 r31 u15 l16 u15 l14 d15 l16 bf4 p7,7"),   // (7,4) (8,3..5) (9,3)
    outline(570, 170, "c7 d30 l15 u16 l31 u15 r16 u15 r14 d15 r16 bg4 p7,7"),   // (7,8) (8,7..9) (9,9)
    outline(412, 260, "c7 r31 u16 l16 u15 l15 d30 be4 p7,7"),                   // (11,0) (12,0) (12,1)
    filled (508, 206, 523, 260),                                                // (10,6) (11,6) (12,6)
    outline(619, 260, "c7 l31 u16 r16 u15 r15 d30 bh4 p7,7"),                   // (11,12) (12,11) (12,12)
};
// clang-format on

// Between solution rows: each lands on the last pixel row of a text row.
constexpr std::array<int, 12> kRuledRows = {41, 59, 78, 96, 114, 132, 150, 169, 187, 205, 224, 242};

constexpr std::string_view kPrompt = " Press Any Key.... ";

void printSolutionRows(TextLayer& text) {
  // No colour is set: the rows keep whatever foreground the last text left.
  const std::array<std::string, 13> rows = solutionRows();
  for (int k = 0; k < static_cast<int>(rows.size()); ++k)
    printRow(text, {kFirstSolutionRow + k, kSolutionColumn, {{{rows[k]}}}, RowEnd::nextLine});
}

void drawRuling(Surface& surface) {
  surface.drawBox(PointSpec::at(410, 22), PointSpec::at(621, 262), kRed);
  surface.drawBox(PointSpec::at(411, 23), PointSpec::at(620, 261), kRed);
  surface.drawLine(PointSpec::at(410, 21), PointSpec::at(621, 21), kRed);
  for (int k = 0; k < 12; ++k) {
    const int x = 427 + 16 * k;
    surface.drawLine(PointSpec::at(x, 23), PointSpec::at(x, 261), kRed);
  }
  for (int y : kRuledRows) surface.drawLine(PointSpec::at(411, y), PointSpec::at(620, y), kRed);
}

void coverBlackSquares(Surface& surface) {
  for (const GreyBlock& block : kGreyBlocks) {
    if (block.strokes.empty()) {
      surface.fillBox(PointSpec::at(block.x1, block.y1), PointSpec::at(block.x2, block.y2), kGrey);
      continue;
    }
    // Places the pen; where an outline stops a pixel short, this closes it.
    surface.plot(PointSpec::at(block.x1, block.y1), kGrey);
    drawString(surface, block.strokes);
  }
}

}  // namespace

void drawSolutionView(Screen& screen) {
  drawPanelArea(screen.surface);
  printSolutionRows(screen.text);
  drawRuling(screen.surface);
  coverBlackSquares(screen.surface);

  printRow(screen.text, {20, 56, {{{kPrompt, kRed}}}, RowEnd::nextLine});
}

}  // namespace vanto
