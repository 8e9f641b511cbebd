// Where everything of a printed sheet goes on its pages, in points from the
// page's top left corner: the words in the header and at the foot, the grid,
// and the clues flowed down three columns under their headings. The clues
// take the largest size from kLargestClueSize down to kSmallestClueSize at
// which they fit beside and under the grid on the first page; at the
// smallest size they continue on further pages rather than shrink past it.
// The text is measured by the drawing's own fonts, through TextMeasure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/print/pdf/paper.h"
#include "hosts/print/print_sheet.h"

namespace vanto {

inline constexpr double kLargestClueSize = 10.0;  // points
inline constexpr double kSmallestClueSize = 8.0;

enum class Face { regular, bold };

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The advance of the text (UTF-8) in the face at the size, in points.
  virtual double width(std::string_view text, Face face, double size) const = 0;
};

struct PlacedText {
  double x = 0;
  double baseline = 0;
  Face face = Face::regular;
  double size = 0;
  std::string text;
};

struct PlacedRule {
  double x1 = 0, y = 0, x2 = 0;
};

struct PlacedGrid {
  double x = 0, y = 0;  // the top left corner
  double square = 0;    // the side of a square
  bool solution = false;
};

struct LaidOutPage {
  std::vector<PlacedText> texts;
  std::vector<PlacedRule> rules;
  std::vector<PlacedGrid> grids;
};

struct SheetLayout {
  std::vector<LaidOutPage> pages;
  double clueSize = 0;  // the size the clues were set in
};

// Wraps the text into lines no wider than width (at spaces; a word wider than
// a line is broken between characters). An empty text is one empty line.
std::vector<std::string> wrappedLines(std::string_view text, double width, Face face, double size,
                                      const TextMeasure& measure);

SheetLayout layOutSheet(const PrintSheet& sheet, PaperSize paper, const TextMeasure& measure);

}  // namespace vanto
