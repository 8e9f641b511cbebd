// Where a grid of a given size lies in grid coordinates: the square size, the
// frame, the square boundaries, the anchor point of every row and column, the
// place of a clue number, and the scales its letters and numbers are drawn at.
// Grids up to 13 squares a side use 24-unit squares from the frame corner
// (11,15); larger ones use smaller squares centred in the same area.
#pragma once

namespace vanto {

inline constexpr int kLargestFullSizeSide = 13;  // the largest side drawn with 24-unit squares
inline constexpr int kFullSquareSize = 24;

struct GridGeometry {
  int columns = 0;
  int rows = 0;
  int square = kFullSquareSize;  // units each way
  int left = 11;                 // the frame's outer corner
  int top = 15;
  int letterScale = 4;        // the largest drawing-string scale of a rebus's glyphs
  bool smallLetters = false;  // letters in the small capitals, 7 pixel rows tall
  bool tinyLetters = false;   // and in the tiny ones, 5 rows tall, under the clue number
  bool smallLabels = false;   // clue numbers in the small digits, 5 pixel rows tall
  int markLength = 12;        // the cursor mark runs markLength + 1 units
  int markLines = 2;          // and is this many lines (units) tall,
  int markRows = 0;           // its upper line this many pixel rows above the square's bottom line (0: as at full size)

  static GridGeometry of(int columns, int rows);

  // The frame's outer corner opposite (left, top); the frame is two units thick.
  int right() const { return left + 1 + square * columns; }
  int bottom() const { return top + 1 + square * rows; }
  // The boundary lines before column c and row r (c == columns, r == rows:
  // the inner edge of the far side of the frame).
  int lineX(int column) const { return left + square * column; }
  int lineY(int row) const { return top + square * row; }
  // The left end of the cursor mark's upper line in a square.
  int anchorX(int column) const;
  int anchorY(int row) const;
  // The baseline of a square's letters: two units above the anchor, or in
  // the pixel faces the pixel row above the mark.
  int letterY(int row) const;
  // The start of a square's clue number: the left end of its baseline.
  int labelX(int column) const { return lineX(column) + 2; }
  int labelY(int row) const;
};

// The pixel row a grid y falls on, in the grid area (0,59)-(639,479) under
// the window (0,0)-(639,479).
int gridPixelRow(double y);
// The smallest grid y that falls on a pixel row of the grid area.
int gridUnitOnPixelRow(int pixelRow);

}  // namespace vanto
