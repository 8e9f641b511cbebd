// The credits of the puzzle series, the one place they are written: the
// built-in puzzle's words, the title, the header bar, the closing notice and
// the exported crossword files take them from here. (The lettering beside the grid and the name on the
// publisher's tile are drawn strokes; their tests hold them to these.)
#pragma once

#include <string_view>

namespace vanto {

inline constexpr std::string_view kBrandName = "QUILLORAN";           // the crossword's name
inline constexpr std::string_view kPublisherMarkName = "GLENHOLLOW";  // ten capitals on the publisher's tile
inline constexpr std::string_view kPublisherName = "Glenhollow Press";
inline constexpr std::string_view kAuthorName = "Edwina Clarabeau";
inline constexpr std::string_view kPuzzleYear = "1995";
inline constexpr std::string_view kPuzzleTitle = "Puzzle #14";
inline constexpr std::string_view kPuzzleDate = "May 15, 1995";
inline constexpr std::string_view kPuzzleDateNumbers = "05/15/1995";  // mm/dd/yyyy
inline constexpr std::string_view kPuzzleTheme = "This Year Make It CANADA Land of OPPORTUNITY";
inline constexpr std::string_view kCopyrightNotice = "(C) 1995 Edwina Clarabeau, Glenhollow Press";
inline constexpr std::string_view kContactEmail = "quilloran@example.com";

}  // namespace vanto
