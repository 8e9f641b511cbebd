// Rows of coloured text, the one way the screens print their tables of text:
// each row from its row and column, piece by piece, each piece in its own
// colours. A piece that names no colour keeps the one in force.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/palette.h"
#include "platform/textlayer.h"

namespace vanto {

struct TextPiece {
  std::string_view text;
  std::optional<Colour> foreground = std::nullopt;
  std::optional<Colour> background = std::nullopt;  // the text mode only
};

// After a row's last piece the cursor stays where the text left it, or goes
// to the start of the next line (scrolling at the bottom) as a printed line's.
enum class RowEnd { stay, nextLine };

inline constexpr std::size_t kMostPiecesInRow = 5;

struct TextRow {
  int row;
  int column;
  std::array<TextPiece, kMostPiecesInRow> pieces;  // an empty piece is skipped, colours and all
  RowEnd end = RowEnd::stay;
};

void printRow(TextLayer& text, const TextRow& row);
void printRows(TextLayer& text, std::span<const TextRow> rows);

}  // namespace vanto
