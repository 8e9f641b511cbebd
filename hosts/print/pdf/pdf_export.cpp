/*
 * Turns a puzzle into a PDF file in steps that each end the export on failure: the check for a
 * locked solution, loading the print module, drawing and writing. The sheet crosses to the module
 * as JSON, and the PDF comes back through appendTo into a string. The writer is called only once
 * that string is whole, so a failed drawing leaves the file as it was.
 */
#include "hosts/print/pdf/pdf_export.h"

#include <cctype>
#include <cstdio>

#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"
#include "hosts/print/pdf/pdf_entry.h"
#include "hosts/print/print_sheet_json.h"

namespace vanto {

namespace {

void appendTo(void* sink, const unsigned char* bytes, std::size_t length) {
  static_cast<std::string*>(sink)->append(reinterpret_cast<const char*>(bytes), length);
}

}  // namespace

bool isPrintSheetName(std::string_view path) {
  constexpr std::string_view kEnding = ".pdf";
  if (path.size() < kEnding.size()) return false;
  const std::string_view ending = path.substr(path.size() - kEnding.size());
  // Case is ignored, so "SHEET.PDF" matches; the cast keeps a negative char, undefined for
  // tolower, out of the call.
  for (std::size_t i = 0; i < kEnding.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ending[i])) != kEnding[i]) return false;
  return true;
}

int exportPrintSheet(const std::string& path, const Puzzle& puzzle, const PrintOptions& options) {
  const std::string shown = printableName(path);
  if (options.solution == SolutionShown::yes && puzzle.solutionLocked()) {
    std::fprintf(stderr, "vanto14: cannot export to %s: the puzzle's solution is locked\n", shown.c_str());
    return 2;
  }
  std::string error;
  const auto write = reinterpret_cast<PdfWriter>(loadModule(kPdfModule, error));
  if (!write) {
    std::fprintf(stderr, "vanto14: cannot export to %s: %s\n", shown.c_str(), error.c_str());
    return 1;
  }
  const std::string sheet = printSheetJson(printSheetOf(puzzle, options.solution));
  const PaperSize paper = paperSize(options.paper);
  std::string bytes;
  // Holds 255 bytes of reason and the terminator; the module cuts anything longer.
  char problem[256] = "";
  if (write(sheet.c_str(), paper.widthPoints, paper.heightPoints, appendTo, &bytes, problem, sizeof problem) == 0) {
    std::fprintf(stderr, "vanto14: cannot export to %s: %s\n", shown.c_str(), problem);
    return 1;
  }
  const IoResult written = writeFileSafely(path, bytes);
  if (!written.ok()) {
    std::fprintf(stderr, "vanto14: cannot write %s: %s\n", shown.c_str(), written.reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace vanto
