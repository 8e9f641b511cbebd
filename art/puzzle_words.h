// What the screens say about the puzzle in play, in code page 437: the title's
// corner texts and the lines in and below its white box, the header bar's two
// lines and the side panel's banner. Puzzle #14 and the other puzzles of its
// series say their number, date and theme in the series' words and layout; a
// puzzle from elsewhere says its own title, author, date, copyright and notes
// in the same places, lettering and colours, and nothing of the series.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzle.h"

namespace vanto {

inline constexpr int kBannerRows = 12;   // text rows 8 to 19
inline constexpr int kBannerWidth = 29;  // from column 47
inline constexpr int kHeaderWidth = 35;  // from column 45
inline constexpr int kBoxCentreColumn = 45;

struct TitleLine {
  int column = 0;
  std::string text;
};

struct PuzzleScreenWords {
  bool inSeries = false;    // the series' publisher and a "Puzzle #N" title
  bool themeArt = false;    // the flag and the leaf, which belong to the CANADA theme
  std::string titleCorner;  // row 3, column 5
  std::string dateCorner;   // row 3, column 60
  TitleLine boxTitle;       // row 12, inside the white box
  TitleLine boxByline;      // row 13, inside the white box
  TitleLine belowBox;       // row 16
  std::string headerTitle;  // header rows 2 and 3, kHeaderWidth places each
  std::string headerIssue;
  std::vector<std::string> banner;  // kBannerRows lines of kBannerWidth places
};

PuzzleScreenWords screenWordsOf(const Puzzle& puzzle);

// A theme or note laid out as a banner: words on short centred lines, a word
// in capitals letter-spaced on a line of its own, blank lines between, the
// whole centred in the rows it has. The last row is left for `lastRow`.
// A heading's words come first, in lines of their own.
std::vector<std::string> bannerOf(const std::string& words, const std::string& lastRow = {},
                                  const std::string& heading = {});
// A puzzle's banner: its notes, or its title where it has none; a title
// longer than the header shows leads the notes, whole.
std::vector<std::string> bannerOf(const Puzzle& puzzle, const std::string& lastRow = {});

// A text centred in a number of places (cut to them when longer).
std::string centred(const std::string& text, int places);

}  // namespace vanto
