// --export to a .pdf file: the puzzle's printed sheet, drawn by the print
// module (loaded only here) and written by the safe file writer.
#pragma once

#include <string>
#include <string_view>

#include "hosts/print/pdf/paper.h"
#include "hosts/print/print_sheet.h"
#include "puzzle/puzzle.h"

namespace vanto {

struct PrintOptions {
  Paper paper = Paper::a4;
  SolutionShown solution = SolutionShown::no;
};

// Whether --export writes a printed sheet to the file: its name ends in .pdf.
bool isPrintSheetName(std::string_view path);

// Writes the puzzle's sheet as the PDF path. Returns the exit code: 0
// written; 1 the print module or its fonts missing, or the file not
// writable; 2 the solution asked for is locked. Messages go to standard error.
int exportPrintSheet(const std::string& path, const Puzzle& puzzle, const PrintOptions& options);

}  // namespace vanto
