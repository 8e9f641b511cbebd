// vanto14-export-fixture FOLDER: exports the puzzle as FOLDER/puzzle14.ipuz
// and FOLDER/puzzle14.puz, and writes FOLDER/expected.json, what a reader of
// either file must find, taken straight from the puzzle's tables. The grid
// numbers are worked out afresh from the pattern, not from the exporter.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hosts/formats/export_file.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/clue_book.h"
#include "puzzle/credits.h"
#include "puzzle/solution.h"

namespace {

// Counts any place off the grid as black, which lets the numbering in expectations look at all
// four neighbours without bounds checks of its own. main exports both files first, giving up at
// the first nonzero code, and then writes what expectations returns. That function walks the grid
// row by row, collecting the numbers of across and down starts in order, and pairs them by
// position with the clues of a freshly filled clue book.
bool white(int row, int column) {
  return row >= 0 && row < vanto::puzzle14::kGridSize && column >= 0 && column < vanto::puzzle14::kGridSize &&
         vanto::puzzle14::kGridLayout[row][column] == '.';
}

nlohmann::json expectations() {
  using namespace vanto;
  nlohmann::json grid = nlohmann::json::array();
  const std::array<std::string, puzzle14::kGridSize> solution = puzzle14::solutionRows();
  std::vector<int> acrossNumbers, downNumbers;
  int number = 0;
  for (int r = 0; r < puzzle14::kGridSize; ++r) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      if (!white(r, c)) {
        row.push_back({{"black", true}});
        continue;
      }
      // The letters stand at every second character of a solution row, beginning at index 1:
      // column 0 is at 1 and column 3 at 7.
      nlohmann::json cell = {{"black", false}, {"solution", std::string(1, solution[r][1 + 2 * c])}};
      // A start needs a black square or the edge before it and a white square after it, so a run
      // of one square gets no number in that direction.
      const bool startsAcross = !white(r, c - 1) && white(r, c + 1);
      const bool startsDown = !white(r - 1, c) && white(r + 1, c);
      // The count goes up once for a square, even one that starts both ways; both lists then
      // receive the same number.
      if (startsAcross || startsDown) cell["number"] = ++number;
      if (startsAcross) acrossNumbers.push_back(number);
      if (startsDown) downNumbers.push_back(number);
      row.push_back(cell);
    }
    grid.push_back(row);
  }
  ClueBook book{builtInPuzzle()};
  fillClueBook(book);
  nlohmann::json across = nlohmann::json::array(), down = nlohmann::json::array();
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
    // Clues are counted from 1 and the collected numbers from 0, hence i - 1. Each entry becomes a
    // two-element array of number and clue, and each list must hold at least kCluesPerDirection
    // numbers.
    across.push_back({acrossNumbers[i - 1], book.acrossClues[i]});
    down.push_back({downNumbers[i - 1], book.downClues[i]});
  }
  return {{"width", puzzle14::kGridSize},
          {"height", puzzle14::kGridSize},
          {"title", kPuzzleTitle},
          {"author", kAuthorName},
          {"copyright", kCopyrightNotice},
          {"grid", grid},
          {"across", across},
          {"down", down}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vanto14-export-fixture FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const char* name : {"/puzzle14.ipuz", "/puzzle14.puz"}) {
    if (const int code = vanto::exportPuzzleFile(folder + name); code != 0) return code;
  }
  std::ofstream(folder + "/expected.json") << expectations().dump(2) << "\n";
  return 0;
}
