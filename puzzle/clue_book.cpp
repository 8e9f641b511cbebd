// Filling the clue book, and which clue each square belongs to. The square to
// clue tables are worked out at compile time from the grid and the word
// starts, so they cannot drift from the pattern.
#include "puzzle/clue_book.h"

#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

constexpr bool whiteAt(int row, int column) {
  return row >= 0 && row < kGridSize && column >= 0 && column < kGridSize && kGridLayout[row][column] == '.';
}

// The cell numbers of the white squares, in reading order.
constexpr std::array<std::array<CellIndex, kGridSize>, kGridSize> numberedGrid() {
  std::array<std::array<CellIndex, kGridSize>, kGridSize> cells{};
  int next = 0;
  for (int r = 0; r < kGridSize; ++r)
    for (int c = 0; c < kGridSize; ++c)
      if (whiteAt(r, c)) cells[r][c] = ++next;
  return cells;
}

constexpr ClueIndex indexOfStart(const std::array<int, 30>& starts, CellIndex start) {
  for (ClueIndex i = 1; i <= kCluesPerDirection; ++i)
    if (starts[i] == start) return i;
  return -1;  // a word start missing from the table: fails the static_assert
}

// For each cell, the clue of the word through it along (dRow, dColumn); 0 when
// the square has no white neighbour that way.
constexpr std::array<ClueIndex, kWhiteSquares + 1> wordIndexTable(const std::array<int, 30>& starts, int dRow,
                                                                  int dColumn) {
  const auto cells = numberedGrid();
  std::array<ClueIndex, kWhiteSquares + 1> table{};
  for (int r = 0; r < kGridSize; ++r) {
    for (int c = 0; c < kGridSize; ++c) {
      if (!whiteAt(r, c)) continue;
      if (!whiteAt(r - dRow, c - dColumn) && !whiteAt(r + dRow, c + dColumn)) continue;
      int sr = r, sc = c;
      while (whiteAt(sr - dRow, sc - dColumn)) {
        sr -= dRow;
        sc -= dColumn;
      }
      table[cells[r][c]] = indexOfStart(starts, cells[sr][sc]);
    }
  }
  return table;
}

constexpr bool allFound(const std::array<ClueIndex, kWhiteSquares + 1>& table) {
  for (ClueIndex index : table)
    if (index < 0) return false;
  return true;
}

constexpr auto kAcrossIndexOfCell = wordIndexTable(kAcrossWordStarts, 0, 1);
constexpr auto kDownIndexOfCell = wordIndexTable(kDownWordStarts, 1, 0);
static_assert(allFound(kAcrossIndexOfCell) && allFound(kDownIndexOfCell));
static_assert(kAcrossIndexOfCell[45] == 0 && kAcrossIndexOfCell[81] == 0);
static_assert(kDownIndexOfCell[61] == 0 && kDownIndexOfCell[65] == 0);
static_assert(kAcrossIndexOfCell[125] == 29 && kDownIndexOfCell[125] == 21);

std::string joined(const ClueText& text) {
  std::string result(text.lead);
  if (text.quoted) {
    result += '"';
    result += text.fragment;
    result += '"';
  }
  result += text.trail;
  return result;
}

}  // namespace

void fillClueBook(ClueBook& book) {
  book.acrossClues[0].clear();
  book.downClues[0].clear();
  for (ClueIndex i = 1; i <= kCluesPerDirection; ++i) book.acrossClues[i] = joined(kAcrossClueTexts[i]);
  for (ClueIndex i = 1; i <= kCluesPerDirection; ++i) book.downClues[i] = joined(kDownClueTexts[i]);
}

ClueIndex acrossIndexOf(CellIndex cell) { return cell >= 1 && cell <= kWhiteSquares ? kAcrossIndexOfCell[cell] : 0; }

ClueIndex downIndexOf(CellIndex cell) { return cell >= 1 && cell <= kWhiteSquares ? kDownIndexOfCell[cell] : 0; }

}  // namespace vanto
