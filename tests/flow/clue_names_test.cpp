// Clues as their files name them: a clue's label stands in its clue line in
// place of its number (and in the screen's words), a list named otherwise
// than Across or Down heads its box with its name, and a locked puzzle's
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
