// The solved grid, written as the solution view prints it: letters in the
// even places, a full block for each black square, and the corner blocks of
// the top and bottom rows joined into one run of three.
#include "puzzle/solution.h"

#include <string_view>

#include "puzzle/builtin_puzzle.h"

namespace vanto {

namespace {

constexpr int kRowLength = 27;
constexpr char kFullBlock = static_cast<char>(219);  // code page 437

constexpr std::array<std::string_view, kGridSize> kSolutionText = {
    " ███ M A M A █ K I S S ███ ",  //  0
    " █ B A Y O U █ I D E A L █ ",  //  1
    " S O L E M N █ C L E V E R ",  //  2
    " H U T █ S T A K E █ A G E ",  //  3
    " O N E █ █ █ N █ █ █ G A S ",  //  4
    " O D D S █ I T S █ F E L T ",  //  5
    " █ █ █ A C R E A G E █ █ █ ",  //  6
    " D R E W █ E N D █ D I V E ",  //  7
    " I O N █ █ █ N █ █ █ T O W ",  //  8
    " S A G █ S T A R K █ A W E ",  //  9
    " C R U S T Y █ A N T L E R ",  // 10
    " █ S L E E P █ P E R I L █ ",  // 11
    " ███ F A M E █ T E A C ███ ",  // 12
};

using SolutionRow = std::array<char, kRowLength>;

struct DecodedRow {
  SolutionRow bytes{};
  int length = 0;  // characters read; kRowLength when the row is well formed
};

// The source is UTF-8; the view prints code page 437, where the block is 219.
constexpr DecodedRow toCodePage437(std::string_view utf8) {
  constexpr std::string_view kBlockUtf8 = "█";
  DecodedRow row;
  for (std::size_t at = 0; at < utf8.size(); ++row.length) {
    const bool block = utf8.substr(at, kBlockUtf8.size()) == kBlockUtf8;
    if (row.length < kRowLength) {
      row.bytes[row.length] = block ? kFullBlock : utf8[at];
    }
    at += block ? kBlockUtf8.size() : 1;
  }
  return row;
}

constexpr std::array<SolutionRow, kGridSize> decodeAll() {
  std::array<SolutionRow, kGridSize> rows{};
  for (int k = 0; k < kGridSize; ++k) {
    rows[k] = toCodePage437(kSolutionText[k]).bytes;
  }
  return rows;
}

constexpr std::array<SolutionRow, kGridSize> kSolutionRows = decodeAll();

constexpr bool everyRowHas27Characters() {
  for (const std::string_view text : kSolutionText) {
    if (toCodePage437(text).length != kRowLength) return false;
  }
  return true;
}

// Letters exactly on the white squares, blocks exactly on the black ones;
// separators blank except the joined corners of the top and bottom rows.
constexpr bool rowsFollowTheGrid() {
  for (int row = 0; row < kGridSize; ++row) {
    const SolutionRow& text = kSolutionRows[row];
    if (text[0] != ' ' || text[kRowLength - 1] != ' ') return false;
    for (int column = 0; column < kGridSize; ++column) {
      const char square = text[1 + 2 * column];
      const bool black = kGridLayout[row][column] == 'X';
      if (black ? square != kFullBlock : !(square >= 'A' && square <= 'Z')) return false;
    }
    for (int column = 0; column + 1 < kGridSize; ++column) {
      const bool joined = (row == 0 || row == kGridSize - 1) && (column == 0 || column == kGridSize - 2);
      if (text[2 + 2 * column] != (joined ? kFullBlock : ' ')) return false;
    }
  }
  return true;
}

static_assert(everyRowHas27Characters());
static_assert(rowsFollowTheGrid());

}  // namespace

std::array<std::string, 13> solutionRows() {
  std::array<std::string, 13> rows;
  for (int k = 0; k < kGridSize; ++k) {
    rows[k].assign(kSolutionRows[k].begin(), kSolutionRows[k].end());
  }
  return rows;
}

}  // namespace vanto
