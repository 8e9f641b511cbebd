// The anchors and label baselines are placed by the pixel rows they land on,
// not by units: the 479 units of the grid window fall on 421 pixel rows, so a
// plain series of units would put the cursor mark nearer a square's bottom
// line in some rows than in others. The mark's lower line sits two pixel
// rows above the square's bottom line (row 7 of a 13-row grid lands one unit
// lower than its neighbours for that reason), and a clue number's baseline
// far enough below the square's top line for its digits (eight pixel rows at
// full size).
#include "puzzle/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace vanto {

namespace {

constexpr int kGridTop = 59;                                       // pixel row of grid y 0
constexpr double kGridUnits = 479;                                 // the window's height in units
constexpr double kGridPixels = 420;                                // and in pixel rows, less one
constexpr int kAreaSide = kFullSquareSize * kLargestFullSizeSide;  // 312 units inside the frame

}  // namespace

int gridUnitOnPixelRow(int pixelRow) {
  int y = static_cast<int>(std::floor((pixelRow - kGridTop - 0.5) * kGridUnits / kGridPixels));
  while (gridPixelRow(y) < pixelRow) ++y;
  while (gridPixelRow(y - 1) >= pixelRow) --y;
  return y;
}

namespace {

struct Scales {
  int minimumSquare;
  int letter;
  bool smallLetters;
  bool tinyLetters;
  bool smallLabels;
  int mark;
  int markLines;
  int markRows;  // pixel rows from the mark's upper line to the square's bottom line; 0: the full-size place
};
// Smaller squares take smaller letters and numbers, so that a number keeps
// to the square's top and a letter to the band between it and the mark. The
// smallest squares (17 to 21 a side) have eleven to fifteen pixel rows inside
// their lines: a number of five rows, a letter of five and a mark of one.
// clang-format off
constexpr Scales kScales[] = {
    // square letter small  tiny   labels mark lines rows
    {24,     4,     false, false, false, 12,  2,    0},
    {20,     3,     true,  false, true,   9,  2,    0},
    {19,     3,     true,  false, true,   8,  2,    2},
    { 0,     2,     true,  true,  true,   6,  1,    1},
};
// clang-format on

}  // namespace

int gridPixelRow(double y) { return kGridTop + static_cast<int>(std::nearbyint(y * kGridPixels / kGridUnits)); }

GridGeometry GridGeometry::of(int columns, int rows) {
  GridGeometry grid;
  grid.columns = columns;
  grid.rows = rows;
  const int side = std::max(columns, rows);
  if (side > kLargestFullSizeSide) {
    grid.square = kAreaSide / side;
    grid.left += (kAreaSide - grid.square * columns) / 2;
    grid.top += (kAreaSide - grid.square * rows) / 2;
  }
  for (const Scales& scales : kScales) {
    if (grid.square < scales.minimumSquare) continue;
    grid.letterScale = scales.letter;
    grid.smallLetters = scales.smallLetters;
    grid.tinyLetters = scales.tinyLetters;
    grid.smallLabels = scales.smallLabels;
    grid.markLength = scales.mark;
    grid.markLines = scales.markLines;
    grid.markRows = scales.markRows;
    break;
  }
  return grid;
}

int GridGeometry::anchorX(int column) const { return lineX(column) + square - markLength - 2; }

int GridGeometry::anchorY(int row) const {
  const int bottomLine = gridPixelRow(lineY(row + 1));
  // The last unit of the row before the lower line's first, so that each
  // line falls on a pixel row of its own.
  if (markRows > 0) return gridUnitOnPixelRow(bottomLine - markRows + markLines - 1) - (markLines - 1);
  return gridUnitOnPixelRow(bottomLine - 2) - 1;
}

int GridGeometry::letterY(int row) const {
  if (!smallLetters) return anchorY(row) - 2;
  return gridUnitOnPixelRow(gridPixelRow(anchorY(row)) - 1);
}

int GridGeometry::labelY(int row) const {
  // The digits rise six pixel rows above their baseline, the small ones four;
  // a row of blank above them, but in the smallest squares, which have no
  // row to spare.
  const int topLine = gridPixelRow(lineY(row));
  const int inside = gridPixelRow(lineY(row + 1)) - topLine - 1;
  const int rise = !smallLabels ? 8 : tinyLetters && inside < 12 ? 5 : 6;
  return gridUnitOnPixelRow(topLine + rise);
}

}  // namespace vanto
