// Clues as their files name them: a clue's label stands in its clue line in
// place of its number (and in the screen's words), a list named otherwise
// than Across or Down heads its box with its name, a list of clues without
// numbers is shown in its box a clue at a time, and a locked puzzle's
// solution view is told as locked, never read out scrambled.
#include <gtest/gtest.h>

#include "flow/screen_description.h"
#include "play_fixture.h"

namespace vanto {
namespace {

using testing::namedKey;
using testing::ScriptedRun;
using testing::shownText;

// 3x3, no blocks: CAT / ORE / WET.
PuzzleDraft smallDraft() {
  PuzzleDraft draft;
  draft.width = 3;
  draft.height = 3;
  for (const char* letters : {"C", "A", "T", "O", "R", "E", "W", "E", "T"}) {
    PuzzleSquare square;
    square.solution = letters;
    draft.squares.push_back(square);
  }
  draft.across = {{1, "Purring pet", "F-7"}, {4, "Rock with metal in it"}, {5, "Damp"}};
  draft.down = {{1, "Farm animal", "\u2022"}, {2, "Skill"}, {3, "Bath time"}};
  return draft;
}

const std::vector<KeyPress> kLeaveTitle = {namedKey(Key::space)};

std::vector<KeyPress> operator+(std::vector<KeyPress> a, const std::vector<KeyPress>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ClueNames, ALabelStandsInPlaceOfTheNumberOnScreenAndInWords) {
  const Puzzle puzzle = *Puzzle::make(smallDraft()).puzzle;
  ScriptedRun run(puzzle);
  run.run(kLeaveTitle);
  const Surface& screen = run.console.surface();
  // A label of three characters takes the wide boxes' three places.
  EXPECT_EQ(shownText(screen, 24, 4, 3), "F-7");
  EXPECT_EQ(shownText(screen, 24, 8, 11), "Purring pet");
  EXPECT_EQ(shownText(screen, 28, 4, 3), "  \xF9");  // the bullet as code page 437 has it
  const std::string words = describeScreen(run.program);
  EXPECT_NE(words.find("F-7 across: Purring pet."), std::string::npos) << words;
  EXPECT_NE(words.find("\u2022 down: Farm animal."), std::string::npos) << words;
}

TEST(ClueNames, AListsOwnNameHeadsItsBox) {
  PuzzleDraft draft = smallDraft();
  draft.acrossName = "Orizzontali";
  draft.downName = "Verticali";
  const Puzzle puzzle = *Puzzle::make(draft).puzzle;
  ScriptedRun run(puzzle);
  run.run(kLeaveTitle);
  const Surface& screen = run.console.surface();
  const std::string across = shownText(run.console.surface(), 23, 2, 40);
  EXPECT_NE(across.find("Orizzontali"), std::string::npos) << across;
  EXPECT_EQ(across.find("Across"), std::string::npos) << across;
  std::string down;
  for (int row = 26; row <= 27; ++row) down += shownText(screen, row, 2, 40);
  EXPECT_NE(down.find("Verticali"), std::string::npos) << down;
  // The frame keeps its width: its right corner stays in column 40.
  EXPECT_EQ(shownText(screen, 23, 41, 1), " ");
}

// A list whose clues number no word (an alphabetised list) is shown in its
// box wherever a word has no clue of its own, a clue at a time, PgDn turning
// to the next, a long one over two pages; the page with more after it ends in
// the marker, and the keys say how to see more.
TEST(ClueNames, CluesWithoutNumbersAreShownInTheirBoxAPageAtATime) {
  PuzzleDraft draft = smallDraft();
  draft.across = {
      {0, "Damp"}, {0, "Purring pet", "\u2022"}, {0, std::string(40, 'x') + " Rock with metal in it, dug by miners"}};
  const Puzzle puzzle = *Puzzle::make(draft).puzzle;
  struct Case {
    int pages;
    std::string number;  // row 24, columns 4 and 5
    std::string upper;   // rows 24 and 25 from column 8
    std::string lower;
  };
  const std::string more(1, '\xAF');
  const Case cases[] = {
      {0, "  ", "Damp" + std::string(28, ' '), std::string(31, ' ') + more},
      {1, " \xF9", "Purring pet" + std::string(21, ' '), std::string(31, ' ') + more},
      {2, "  ", std::string(31, 'x') + ' ', std::string(9, 'x') + " Rock with metal in" + std::string(3, ' ') + more},
      {3, "  ", "it, dug by miners" + std::string(15, ' '), std::string(32, ' ')},  // the last page
      {4, "  ", "Damp" + std::string(28, ' '), std::string(31, ' ') + more},        // round again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pages turned: " + std::to_string(c.pages));
    ScriptedRun run(puzzle);
    run.run(kLeaveTitle + std::vector<KeyPress>(static_cast<std::size_t>(c.pages), namedKey(Key::pageDown)));
    const Surface& screen = run.console.surface();
    EXPECT_EQ(shownText(screen, 24, 4, 2), c.number);
    EXPECT_EQ(shownText(screen, 24, 8, 32), c.upper);
    EXPECT_EQ(shownText(screen, 25, 8, 32), c.lower);
    EXPECT_EQ(shownText(screen, 27, 8, 11), "Farm animal");  // the numbered list as it was
    const std::string keys = shownText(screen, 28, 45, 35);
    EXPECT_NE(keys.find("PgDn"), std::string::npos) << keys;
  }
}

TEST(ClueNames, ALockedSolutionIsToldAsLocked) {
  PuzzleDraft draft = smallDraft();
  draft.solutionLocked = true;
  const Puzzle puzzle = *Puzzle::make(draft).puzzle;
  ScriptedRun run(puzzle);
  run.program.showing = Showing::solution;
  const std::string words = describeScreen(run.program);
  EXPECT_NE(words.find("locked"), std::string::npos) << words;
  EXPECT_EQ(words.find("CAT"), std::string::npos) << words;
}

}  // namespace
}  // namespace vanto
