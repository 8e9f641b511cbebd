// The credits of the puzzle series, shared by the title artwork, the closing
// notice and the exported crossword files so that they agree everywhere.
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
inline constexpr std::string_view kCopyrightNotice = "(C) 1995 Edwina Clarabeau, Glenhollow Press";
inline constexpr std::string_view kContactEmail = "quilloran@example.com";

}  // namespace vanto
