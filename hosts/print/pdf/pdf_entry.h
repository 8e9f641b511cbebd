// The entry of the program's print module, vanto14-pdf.so, which draws a
// printed sheet as a PDF with Cairo and the DejaVu fonts (embedded), so that
// only an export to .pdf loads Cairo, FreeType and their libraries. Its
// arguments are plain C: the sheet as JSON (print_sheet_json.h) and the
// paper's size.
#pragma once

#include <cstddef>

#include "hosts/modules/module_loader.h"

extern "C" {

// Receives the PDF's bytes as they are made.
using Vanto14PdfSink = void (*)(void* sink, const unsigned char* bytes, std::size_t length);

// Writes the sheet as a PDF of pages widthPoints x heightPoints. Returns 1;
// or 0 with the reason in problem (cut to problemSize, terminated).
int vanto14WritePdf(const char* sheetJson, double widthPoints, double heightPoints, Vanto14PdfSink sink,
                    void* sinkContext, char* problem, std::size_t problemSize);
}

namespace vanto {

inline constexpr Module kPdfModule{"vanto14-pdf.so", "vanto14WritePdf", "print module"};

using PdfWriter = decltype(&vanto14WritePdf);

}  // namespace vanto
