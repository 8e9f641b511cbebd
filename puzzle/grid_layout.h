// The fixed 13x13 grid: which squares are black, how the 125 white squares are
// numbered (CellIndex, reading order), where each square lies in grid
// coordinates, and the drawing of the empty grid.
#pragma once

#include <array>
#include <string_view>

#include "platform/surface.h"
#include "puzzle/game_state.h"

namespace vanto {

inline constexpr int kGridSize = 13;

// X = black square, . = white square.
inline constexpr std::array<std::string_view, kGridSize> kGridLayout = {
    "XX....X....XX",  //  0: cells   1-8
    "X.....X.....X",  //  1: cells   9-18
    "......X......",  //  2: cells  19-30
    "...X.....X...",  //  3: cells  31-41
    "...XXX.XXX...",  //  4: cells  42-48
    "....X...X....",  //  5: cells  49-59
    "XXX.......XXX",  //  6: cells  60-66
    "....X...X....",  //  7: cells  67-77
    "...XXX.XXX...",  //  8: cells  78-84
    "...X.....X...",  //  9: cells  85-95
    "......X......",  // 10: cells  96-107
    "X.....X.....X",  // 11: cells 108-117
    "XX....X....XX",  // 12: cells 118-125
};

bool isBlack(int row, int column);
CellIndex cellAt(int row, int column);  // 0 for a black square
int rowOf(CellIndex cell);
int columnOf(CellIndex cell);
int anchorX(CellIndex cell);
int anchorY(CellIndex cell);

// Draws the empty grid and leaves the grid viewport (0,59)-(639,479) with the
// logical window (0,0)-(639,479) in force.
void drawGrid(Surface& surface);

}  // namespace vanto
