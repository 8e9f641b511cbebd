/*
 * Prints a row by placing the cursor once and then handing each non-empty piece to the text layer,
 * so a piece starts where the one before it ended.
 */
#include "platform/text_rows.h"

namespace vanto {

namespace {

std::optional<int> numberOf(std::optional<Colour> colour) {
  if (!colour) return std::nullopt;
  return number(*colour);
}

}  // namespace

void printRow(TextLayer& text, const TextRow& row) {
  text.locate(row.row, row.column);
  for (const TextPiece& piece : row.pieces) {
    if (piece.text.empty()) continue;
    if (piece.foreground || piece.background)
      text.setTextColour(numberOf(piece.foreground), numberOf(piece.background));
    // Away from column 1, a piece longer than the room left starts on the next line.
    text.printText(piece.text);
  }
  if (row.end == RowEnd::nextLine) text.printLine({});
}

void printRows(TextLayer& text, std::span<const TextRow> rows) {
  for (const TextRow& row : rows) printRow(text, row);
}

}  // namespace vanto
