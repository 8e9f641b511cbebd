// The sheet as JSON: what the page builds its printed sheet from, and how the
// program hands a sheet to its PDF module (plain text across the module's C
// entry). Squares are objects with only what they have ({} for a plain white
// square); clues are [number, text] pairs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/print/print_sheet.h"

namespace vanto {

std::string printSheetJson(const PrintSheet& sheet);

// The sheet the text holds, or none with the reason set (not JSON, a square
// count that does not match the size, a field of the wrong kind).
std::optional<PrintSheet> printSheetFromJson(std::string_view text, std::string& reason);

}  // namespace vanto
