// How the screens show the puzzle in play: which pieces are fixed artwork
// drawn for one puzzle and which are laid out from the puzzle's own squares
// and words. A run's look is chosen once, when the program is made, and every
// screen that draws one of these pieces asks it.
#pragma once

namespace vanto {

// The clue numbers in the squares: fixed drawing strings, one per grid row,
// or each numbered square's number from its own corner.
enum class LabelArt { fixedRows, squareNumbers };
// The side panel's words: a fixed banner, or the puzzle's notes (its title
// when it has none) with the notice of a solved grid.
enum class BannerArt { fixedBanner, puzzleWords };
// The solution view: fixed rows of text with their ruling and grey blocks,
// or a small grid drawn from the solution.
enum class SolutionArt { fixedRows, smallGrid };
// Taking a letter out of a square: a flood fill from the letter origin
// bounded by black (the fixed labels stop it), or the square's inside painted
// grey with its number and circle drawn again.
enum class LetterErase { fillToBlack, repaintSquare };
// What the screen reader calls the puzzle on the title: the series' name of
// the issue, or the puzzle's own title and date.
enum class TitleName { seriesIssue, puzzleWords };

struct Look {
  LabelArt labels;
  BannerArt banner;
  SolutionArt solution;
  LetterErase erase;
  TitleName titleName;
};

// Every puzzle read from a file: everything laid out from the puzzle.
inline constexpr Look kLaidOutLook = {LabelArt::squareNumbers, BannerArt::puzzleWords, SolutionArt::smallGrid,
                                      LetterErase::repaintSquare, TitleName::puzzleWords};

namespace puzzle14 {

// The puzzle the program brings, with the artwork made for it.
inline constexpr Look kLook = {LabelArt::fixedRows, BannerArt::fixedBanner, SolutionArt::fixedRows,
                               LetterErase::fillToBlack, TitleName::seriesIssue};

}  // namespace puzzle14

}  // namespace vanto
