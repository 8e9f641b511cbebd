// The grid's lookups are tables worked out at compile time from the pattern,
// so every other part can name a square by its CellIndex alone.
#include "puzzle/grid_layout.h"
#include "platform/palette.h"

namespace vanto {
namespace {

constexpr bool insideGrid(int row, int column) {
  return row >= 0 && row < kGridSize && column >= 0 && column < kGridSize;
}

struct CellPlaces {
  std::array<int, kWhiteSquares + 1> row{};  // slot 0 unused
  std::array<int, kWhiteSquares + 1> column{};
  std::array<std::array<CellIndex, kGridSize>, kGridSize> cell{};  // 0: black
  int whiteSquares = 0;
};

constexpr CellPlaces numberCells() {
  CellPlaces places;
  for (int r = 0; r < kGridSize; ++r) {
    for (int c = 0; c < kGridSize; ++c) {
      if (kGridLayout[r][c] == 'X') continue;
      const int cell = ++places.whiteSquares;
      if (cell > kWhiteSquares) continue;  // caught by the static_assert below
      places.row[cell] = r;
      places.column[cell] = c;
      places.cell[r][c] = cell;
    }
  }
  return places;
}

constexpr CellPlaces kPlaces = numberCells();
static_assert(kPlaces.whiteSquares == kWhiteSquares);
static_assert(kPlaces.cell[12][2] == 118);

// Row 7 onwards sits one unit lower than a plain series would put it.
constexpr std::array<int, kGridSize> kAnchorYByRow = {
    35, 59, 83, 107, 131, 155, 179, 204, 228, 252, 276, 300, 324,
};

constexpr bool validCell(CellIndex cell) { return cell >= 1 && cell <= kWhiteSquares; }

}  // namespace

// Outside the grid there is no white square, which is what every caller asks.
bool isBlack(int row, int column) { return !insideGrid(row, column) || kGridLayout[row][column] == 'X'; }

CellIndex cellAt(int row, int column) { return insideGrid(row, column) ? kPlaces.cell[row][column] : 0; }

int rowOf(CellIndex cell) { return validCell(cell) ? kPlaces.row[cell] : -1; }
int columnOf(CellIndex cell) { return validCell(cell) ? kPlaces.column[cell] : -1; }

int anchorX(CellIndex cell) { return validCell(cell) ? 21 + 24 * kPlaces.column[cell] : 0; }
int anchorY(CellIndex cell) { return validCell(cell) ? kAnchorYByRow[kPlaces.row[cell]] : 0; }

void drawGrid(Surface& surface) {
  surface.setViewport(0, 59, 639, 479, Colour::lightGrey);
  surface.setWindow(0, 0, 639, 479);

  surface.drawBox(PointSpec::at(11, 15), PointSpec::at(324, 328), Colour::black);
  surface.drawBox(PointSpec::at(12, 16), PointSpec::at(323, 327), Colour::black);
  for (int k = 0; k < 12; ++k) {
    const int x = 35 + 24 * k;
    surface.drawLine(PointSpec::at(x, 16), PointSpec::at(x, 327), Colour::black);
  }
  // The last of these lies on the frame's inner bottom edge.
  for (int k = 0; k < 13; ++k) {
    const int y = 39 + 24 * k;
    surface.drawLine(PointSpec::at(12, y), PointSpec::at(323, y), Colour::black);
  }

  // Each seed lies just inside the square's top-left corner, so a fill
  // bounded by black covers that square's interior and nothing more.
  for (int r = 0; r < kGridSize; ++r) {
    for (int c = 0; c < kGridSize; ++c) {
      if (isBlack(r, c)) surface.floodFill(PointSpec::at(14 + 24 * c, 18 + 24 * r), Colour::black, Colour::black);
    }
  }
}

}  // namespace vanto
