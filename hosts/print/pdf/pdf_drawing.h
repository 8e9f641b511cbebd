// Draws a laid-out sheet as a PDF with Cairo: the text in the DejaVu fonts
// (Sans and Sans Bold, embedded as subsets), the grids as lines and fills.
#pragma once

#include <string>

#include "hosts/print/pdf/paper.h"
#include "hosts/print/print_sheet.h"

namespace vanto {

// The PDF's bytes, or empty with problem set to one line.
std::string drawSheetPdf(const PrintSheet& sheet, PaperSize paper, std::string& problem);

}  // namespace vanto
