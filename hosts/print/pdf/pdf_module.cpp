// The print module's entry: the sheet read from its JSON, laid out, drawn.
#include <algorithm>
#include <cstring>
#include <string>

#include "hosts/print/pdf/pdf_drawing.h"
#include "hosts/print/pdf/pdf_entry.h"
#include "hosts/print/print_sheet_json.h"

namespace {

// Puts the reason in the caller's buffer and gives back the 0 that reports failure. With a size of
// 256 at most 255 bytes are copied, leaving one for the terminator. A size of 0 has to return
// early, as problemSize - 1 would wrap.
int refuse(const std::string& reason, char* problem, std::size_t problemSize) {
  if (problemSize == 0) return 0;
  const std::size_t length = std::min(reason.size(), problemSize - 1);
  std::memcpy(problem, reason.data(), length);
  problem[length] = '\0';
  return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int vanto14WritePdf(const char* sheetJson, double widthPoints,
                                                                      double heightPoints, Vanto14PdfSink sink,
                                                                      void* sinkContext, char* problem,
                                                                      std::size_t problemSize) {
  std::string reason;
  const std::optional<vanto::PrintSheet> sheet = vanto::printSheetFromJson(sheetJson, reason);
  if (!sheet) return refuse(reason, problem, problemSize);
  const std::string bytes = vanto::drawSheetPdf(*sheet, {widthPoints, heightPoints}, reason);
  // drawSheetPdf reports failure by empty bytes, with reason set. The sink is therefore called
  // once, with the whole PDF, or not at all.
  if (bytes.empty()) return refuse(reason, problem, problemSize);
  sink(sinkContext, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return 1;
}
