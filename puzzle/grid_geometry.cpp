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
  bool smallLabels;
  int mark;
};
// Smaller squares take smaller letters and numbers, so that a number keeps
// to the square's top and a letter to the band below it.
// clang-format off
constexpr Scales kScales[] = {
    {24, 4, false, false, 12},
    {20, 3, true,  true,   9},
    {17, 3, true,  true,   8},
    { 0, 2, true,  true,   6},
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
    grid.smallLabels = scales.smallLabels;
    grid.markLength = scales.mark;
    break;
  }
  return grid;
}

int GridGeometry::anchorX(int column) const { return lineX(column) + square - markLength - 2; }

int GridGeometry::anchorY(int row) const {
  const int bottomLine = gridPixelRow(lineY(row + 1));
  return gridUnitOnPixelRow(bottomLine - 2) - 1;
}

int GridGeometry::labelY(int row) const {
  // The digits rise six pixel rows above their baseline, the small ones four.
  const int rise = smallLabels ? 6 : 8;
  return gridUnitOnPixelRow(gridPixelRow(lineY(row)) + rise);
}

}  // namespace vanto
