// The page's printed sheet: the puzzle in play as the print module's sheet
// (hosts/print/print_sheet_json.h), which web/vanto14-print.js lays out with
// the page's print style sheet when the Print button or the browser prints.
#pragma once

#include "puzzle/puzzle.h"

namespace vanto {

// The puzzle the page's sheet is printed from, from the start of its run on.
void printPuzzle(const Puzzle& puzzle);

}  // namespace vanto
