// The screen in words after a table of key sequences, each from the start of
// a run: what a screen reader is given to say on each screen.
#include "flow/screen_description.h"

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace vanto {
namespace {

using testing::characterKey;
using testing::letterKey;
using testing::namedKey;
using testing::ScriptedRun;

// Space does two jobs in these sequences: the first one leaves the title, and a later one in play
// empties the square under the cursor.
const KeyPress kSpace = namedKey(Key::space);
const KeyPress kEsc = namedKey(Key::escape);
const KeyPress kRight = namedKey(Key::right);
const KeyPress kDown = namedKey(Key::down);

// A saved game kept in memory, as a page or a test keeps it.
class MemoryStore final : public SaveStore {
 public:
  // With nothing kept the caller gets an error and its bytes stay untouched, so having no game
  // differs from having a game of zero bytes.
  IoResult load(std::string& bytes) override {
    if (!kept) return {53, "none"};
    bytes = *kept;
    return {};
  }
  // The full check comes before the assignment, so a refused save leaves the earlier game in
  // place. The bytes are copied because the store outlives the run that passed them.
  IoResult store(std::string_view bytes) override {
    if (full) return {61, "full"};
    kept = std::string(bytes);
    return {};
  }
  std::string where() const override { return "memory"; }
  std::optional<std::string> kept;
  bool full = false;
};

// Each call plays a new run from the title, and the words are taken where the keys run out or the
// run ends. The store must be connected before the run starts. It belongs to the caller, and
// passing the same one again is how a game gets from one call to the next.
std::string described(const std::vector<KeyPress>& presses, MemoryStore* store = nullptr) {
  ScriptedRun run;
  run.console.saves = store;
  run.run(presses);
  return describeScreen(run.program);
}

struct Case {
  const char* name;
  std::vector<KeyPress> keys;
  std::string words;
};

// Row and column are places in the grid, blocks included, and not the cell's index: cell 1 is at
// column 3. A run that starts, erases its only letter, returns from the solution or renews must
// give exactly these words.
const std::string kSquare1 =
    "Row 1, column 3, empty. 1 across: Papa's partner. 4 letters: blank, blank, blank, blank. "
    "1 down: Kind of milk at a soda fountain. 6 letters: blank, blank, blank, blank, blank, blank.";
const std::string kNotice =
    "The game has ended. The QUILLORAN Crossword. Published Every Monday by Edwina Clarabeau. "
    "27 Tamarack Lane, Wrenfield. Ontario K9Z 1R4. Canada. quilloran@example.com. "
    "ATTENTION AUTHORS: Publish Your Manuscript Electronically. Inquire From Above Address. "
    "Also Available: The QUILLORAN Cryptic Collection. Download QCRYPT01.ZIP From Our Bulletin Board. "
    "To Advertise In This Crossword, Contact The Above.";

TEST(ScreenDescription, TellsEachScreenAfterItsKeys) {
  // Typing a letter leaves the cursor where it is, so a sequence needs Right before its next
  // letter. The words repeat what was typed, right or wrong: H stays in 1 across although the
  // solution there is MAMA. In the row without an across word, three Rights lead from column 3 to
  // column 7, one column more than the presses.
  const Case cases[] = {
      {"the title",
       {},
       "QUILLORAN Crossword, Puzzle #14 of May 15, 1995, 13 by 13 squares. Press any key to play, or Escape to "
       "leave."},
      {"play starts on square 1", {kSpace}, kSquare1},
      {"a letter typed",
       {kSpace, letterKey('h')},
       "Row 1, column 3, H. 1 across: Papa's partner. 4 letters: H, blank, blank, blank. "
       "1 down: Kind of milk at a soda fountain. 6 letters: H, blank, blank, blank, blank, blank."},
      {"along the word, into another down word",
       {kSpace, letterKey('h'), kRight, letterKey('a')},
       "Row 1, column 4, A. 1 across: Papa's partner. 4 letters: H, A, blank, blank. "
       "2 down: Yes vote. 3 letters: A, blank, blank."},
      {"a square with no across word",
       {kSpace, kDown, kDown, kDown, kRight, kRight, kRight, kDown},
       "Row 5, column 7, empty. No across word. 17 down: Rooftop TV receiver. 7 letters: blank, blank, blank, blank, "
       "blank, blank, blank."},
      {"the letter erased", {kSpace, letterKey('h'), kSpace}, kSquare1},
      {"the solution",
       {kSpace, characterKey('/')},
       "The solution is shown beside the grid. 1 across is MAMA. 1 down is MALTED. Press any key to go back to "
       "the grid."},
      {"back from the solution", {kSpace, characterKey('/'), letterKey('x')}, kSquare1},
      {"the save prompt", {kSpace, kEsc}, "Want to save? Press Y to save the game, or N to end without saving."},
      {"the closing notice", {kSpace, kEsc, letterKey('n')}, kNotice},
      {"Esc on the title", {kEsc}, kNotice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No store is passed, so Space on the title leads straight into play with no saved-game prompt
    // between.
    EXPECT_EQ(described(c.keys), c.words);
  }
}

TEST(ScreenDescription, TellsTheSavedGamesPromptsAndAFailedSave) {
  MemoryStore store;
  // Only the save matters here, so the words are dropped. Right moves the cursor to cell 2 before
  // Y, which is why the continued game below opens on column 4 with Q already in 1 across.
  described({kSpace, letterKey('q'), kRight, kEsc, letterKey('y')}, &store);
  ASSERT_TRUE(store.kept);
  const std::string square2 =
      "Row 1, column 4, empty. 1 across: Papa's partner. 4 letters: Q, blank, blank, blank. "
      "2 down: Yes vote. 3 letters: blank, blank, blank.";
  // Without a further key the run stops at the prompt, and the words give the question first and
  // then the saved square behind it.
  EXPECT_EQ(described({kSpace}, &store),
            "A saved game is on the grid. Want to continue it? Press C to continue, or R to renew on an empty grid. " +
                square2);
  EXPECT_EQ(described({kSpace, letterKey('c')}, &store), square2);
  // Renew empties the grid of this run but not the store, so the next run meets the prompt again
  // and has to answer it with R before it can reach Esc.
  EXPECT_EQ(described({kSpace, letterKey('r')}, &store), kSquare1);
  // Set only now, because the first run had to save. The keys end with Y, so the run stops at the
  // failure notice.
  store.full = true;
  EXPECT_EQ(described({kSpace, letterKey('r'), kEsc, letterKey('y')}, &store),
            "Could not save the game! Press any key.");
}

// The title of a barred or diagramless grid says what kind of grid it is.
TEST(ScreenDescription, TheTitleTellsABarredOrDiagramlessGrid) {
  PuzzleDraft draft;
  draft.width = draft.height = 3;
  draft.squares.assign(9, PuzzleSquare{false, false, "A"});
  draft.words.title = "Walls";
  // One bar on one square is enough for the title to call the grid barred.
  draft.squares[0].barRight = true;
  const Puzzle barred = *Puzzle::make(draft).puzzle;
  // The bar is taken away again so that the second puzzle differs from a plain grid only by being
  // diagramless. The first puzzle is already built and keeps its bar.
  draft.squares[0].barRight = false;
  draft.diagramless = true;
  const Puzzle diagramless = *Puzzle::make(draft).puzzle;
  // The pairs point to the two puzzles and do not copy them. Both pairs come out as the same type
  // although the texts differ in length, and the braced list needs that.
  for (const auto& [puzzle, words] :
       {std::pair{&barred, "Walls, 3 by 3 squares, a barred grid. Press any key to play, or Escape to leave."},
        std::pair{&diagramless,
                  "Walls, 3 by 3 squares. Diagramless: the blocks are shown. Press any key to play, or Escape to "
                  "leave."}}) {
    ScriptedRun run(*puzzle);
    run.run({});
    EXPECT_EQ(describeScreen(run.program), words);
  }
}

}  // namespace
}  // namespace vanto
