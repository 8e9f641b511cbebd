// Puzzle #14's labels are fixed drawing data, one string per grid row: black digits,
// with blank moves carrying the pen from one numbered square to the next, so
// nothing but the digits leaves a mark and the row's start point is the only
// point plotted.
#include "art/clue_labels.h"

#include <array>
#include <string_view>

#include "art/digit_glyphs.h"
#include "platform/drawstring.h"
#include "platform/palette.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/grid_layout.h"

namespace vanto {

namespace {

struct LabelRow {
  int x, y;                 // start point, grid coordinates
  std::string_view pieces;  // numbers, drawn digit by digit, and blank moves
};

// clang-format off
constexpr std::array<LabelRow, puzzle14::kGridSize> kLabelRows = {{
    {62,  25, "1 br20 2 br18 3 br19 4 br42 5 br20 6 br19 7 br18 8"},       //  0
    {38,  48, "9 br138 10 br87 11"},                                        //  1
    {14,  72, "12 br158 13 br111 14"},                                      //  2
    {14,  96, "15 br86 16 br39 17 br87 18"},                                //  3
    {14, 120, "19 br230 20"},                                               //  4
    {14, 144, "21 br62 22 br38 23 br38 24 br37 25"},                        //  5
    {85, 168, "26"},                                                        //  6
    {14, 192, "27 br14 28 br13 29 br62 30 br86 31 br15 32 br14 33 br14 34"},  //  7
    {14, 217, "35 br229 36"},                                               //  8
    {14, 241, "37 br85 38 br14 39 br38 40 br13 41 br37 42"},                //  9
    {13, 265, "43 br60 44 br84 45 br36 46"},                                // 10
    {36, 289, "47 br133 48"},                                               // 11
    {60, 313, "49 br110 50"},                                               // 12
}};
// clang-format on

constexpr std::string_view kLabelColour = "c0";
constexpr Colour kSquareColour = Colour::lightGrey;

// A piece that is a blank move goes in as written; a number goes in as the
// glyphs of its digits, one straight after the other.
void appendPiece(std::string& commands, std::string_view piece) {
  if (piece.empty()) return;
  if (piece.front() < '0' || piece.front() > '9') {
    commands += piece;
    return;
  }
  for (char digit : piece) commands += digitGlyphs()[digit - '0'];
}

bool validRow(int gridRow) { return gridRow >= 0 && gridRow < static_cast<int>(kLabelRows.size()); }

}  // namespace

std::string clueLabelString(int gridRow) {
  if (!validRow(gridRow)) return {};
  std::string commands(kLabelColour);
  std::string_view pieces = kLabelRows[gridRow].pieces;
  while (!pieces.empty()) {
    const std::size_t end = pieces.find(' ');
    appendPiece(commands, pieces.substr(0, end));
    pieces.remove_prefix(end == std::string_view::npos ? pieces.size() : end + 1);
  }
  return commands;
}

PointSpec clueLabelStart(int gridRow) {
  if (!validRow(gridRow)) return {};
  return PointSpec::at(kLabelRows[gridRow].x, kLabelRows[gridRow].y);
}

std::string numberLabelString(int number, bool small) {
  std::string commands(kLabelColour);
  const DigitGlyphs& digits = small ? smallDigitGlyphs() : digitGlyphs();
  for (const char digit : std::to_string(number)) commands += digits[digit - '0'];
  return commands;
}

void drawClueLabels(Screen& screen, const Puzzle& puzzle, const Look& look) {
  screen.text.setTextColour(number(kSquareColour));
  if (look.labels == LabelArt::fixedRows) {
    for (int row = 0; row < static_cast<int>(kLabelRows.size()); ++row) {
      // Grey on a grey square: this only places the pen.
      screen.surface.plot(clueLabelStart(row));
      drawString(screen.surface, clueLabelString(row));
    }
    return;
  }
  // Laid out: each number from its own square's corner.
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) drawSquareLabel(screen.surface, puzzle, row, column);
  }
}

void drawSquareLabel(Surface& surface, const Puzzle& puzzle, int row, int column) {
  const int label = puzzle.numberAt(row, column);
  if (label == 0) return;
  drawNumberInSquare(surface, gridGeometry(puzzle), row, column, label);
}

// A number past 99 in a full-size square takes the small digits, close under
// the square's top line, so that it keeps clear of the letter beside it.
void drawNumberInSquare(Surface& surface, const GridGeometry& grid, int row, int column, int number) {
  const bool wide = number > 99 && !grid.smallLabels;
  const int y = wide ? gridUnitOnPixelRow(gridPixelRow(grid.lineY(row)) + 5) : grid.labelY(row);
  surface.plot(PointSpec::at(grid.labelX(column), y), kSquareColour);
  drawString(surface, numberLabelString(number, grid.smallLabels || wide));
}

}  // namespace vanto
