// Play of a puzzle from a file: a rebus square by Insert, letters and Enter
// (Esc leaves the square as it was), a clue longer than its row wrapped in the
// wider boxes and paged with PgDn, and the side panel telling a solved grid.
// Its closing notice has its own words. Puzzle #14 keeps its keys: Insert, Tab
// and PgDn do nothing there.
#include <gtest/gtest.h>

#include "flow/closing_screen.h"
#include "play_fixture.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/completion.h"

namespace vanto {
namespace {

using testing::typed;
using testing::operator+;
using testing::letterKey;
using testing::namedKey;
using testing::ScriptedRun;
using testing::shownText;

constexpr std::string_view kLongClue =
    "A clue long enough to need three rows of the clue box, so that PgDn has a second page to show";

// 3x3, no blocks: 1 Across is STAR+O+W in its first square (a rebus), the
// rest one letter a square.
//   STAR O W
//   A    R E
//   T    E N
const Puzzle& rebusPuzzle() {
  static const Puzzle puzzle = [] {
    PuzzleDraft draft;
    draft.width = 3;
    draft.height = 3;
    for (const char* letters : {"STAR", "O", "W", "A", "R", "E", "T", "E", "N"}) {
      PuzzleSquare square;
      square.solution = letters;
      draft.squares.push_back(square);
    }
    draft.across = {{1, std::string(kLongClue)}, {4, "Metal in the rock"}, {5, "Ten, in short"}};
    draft.down = {{1, "Sky light and a cat"}, {2, "Mineral"}, {3, "Moist"}};
    draft.words = {"Three by Three", "A. Setter", "", "", "", "A tiny test grid"};
    return *Puzzle::make(draft).puzzle;
  }();
  return puzzle;
}

const std::vector<KeyPress> kLeaveTitle = {namedKey(Key::space)};
const std::vector<KeyPress> kRight = {namedKey(Key::right)};
const std::vector<KeyPress> kDown = {namedKey(Key::down)};

TEST(LoadedPuzzle, InsertLettersAndEnterFillARebusSquare) {
  ScriptedRun run(rebusPuzzle());
  run.run(kLeaveTitle + std::vector<KeyPress>{namedKey(Key::insert)} + typed("stax") +
          std::vector<KeyPress>{namedKey(Key::backspace)} + typed("r") + std::vector<KeyPress>{namedKey(Key::enter)});
  EXPECT_EQ(run.program.state.cellEntries[1], CellEntry::ofLetters("STAR"));
  EXPECT_FALSE(run.program.enteringRebus);
}

// The square shows a rebus's first letters; the clue boxes' bottom edge
// shows it whole, while it is typed and while the cursor is on it.
TEST(LoadedPuzzle, TheClueBoxesEdgeShowsTheWholeRebus) {
  const std::string plainEdge = std::string(2, '\xCD') + '\xCA' + std::string(33, '\xCD');
  struct Case {
    const char* what;
    std::vector<KeyPress> keys;
    std::string edge;  // row 29, columns 4 to 39
  };
  const Case cases[] = {
      {"a single letter", typed("s"), plainEdge},
      {"typing", std::vector<KeyPress>{namedKey(Key::insert)} + typed("sta"),
       std::string(2, '\xCD') + '\xCA' + std::string(27, '\xCD') + "\xB5STA_\xC6"},
      {"entered",
       std::vector<KeyPress>{namedKey(Key::insert)} + typed("star") + std::vector<KeyPress>{namedKey(Key::enter)},
       std::string(2, '\xCD') + '\xCA' + std::string(27, '\xCD') + "\xB5STAR\xC6"},
      {"moved off it",
       std::vector<KeyPress>{namedKey(Key::insert)} + typed("star") + std::vector<KeyPress>{namedKey(Key::enter)} +
           kRight,
       plainEdge},
      {"moved back",
       std::vector<KeyPress>{namedKey(Key::insert)} + typed("star") + std::vector<KeyPress>{namedKey(Key::enter)} +
           kRight + std::vector<KeyPress>{namedKey(Key::left)},
       std::string(2, '\xCD') + '\xCA' + std::string(27, '\xCD') + "\xB5STAR\xC6"},
      {"the longest", std::vector<KeyPress>{namedKey(Key::insert)} + typed("abcdefghijklmnopqrstuvwxyzabcdef"),
       std::string(1, '\xCD') + "\xB5"
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF_\xC6"},
  };
  for (const Case& c : cases) {
    ScriptedRun run(rebusPuzzle());
    run.run(kLeaveTitle + c.keys);
    EXPECT_EQ(shownText(run.console.surface(), 29, 4, 36), c.edge) << c.what;
  }
}

TEST(LoadedPuzzle, EscLeavesARebusSquareAsItWasAndAnArrowPutsTheLettersIn) {
  ScriptedRun kept(rebusPuzzle());
  kept.run(kLeaveTitle + typed("q") + std::vector<KeyPress>{namedKey(Key::insert)} + typed("ab") +
           std::vector<KeyPress>{namedKey(Key::escape)});
  EXPECT_EQ(kept.program.state.cellEntries[1], CellEntry::of('Q'));
  EXPECT_FALSE(kept.program.run.quitRequested);  // Esc ended the rebus, not play

  ScriptedRun moved(rebusPuzzle());
  moved.run(kLeaveTitle + std::vector<KeyPress>{namedKey(Key::insert)} + typed("ab") + kRight);
  EXPECT_EQ(moved.program.state.cellEntries[1], CellEntry::ofLetters("AB"));
  EXPECT_EQ(moved.program.state.cursorCell, 2);
}

// A live host's key loop polls many times between two keys of a player; a
// poll that finds no key must leave the rebus being entered as it is.
TEST(LoadedPuzzle, PollsThatFindNoKeyLeaveARebusBeingEntered) {
  const std::vector<std::vector<KeyPress>> scripts = {
      std::vector<KeyPress>{namedKey(Key::insert)} + typed("star") + std::vector<KeyPress>{namedKey(Key::enter)},
      typed("q") + std::vector<KeyPress>{namedKey(Key::insert)} + typed("stax") +
          std::vector<KeyPress>{namedKey(Key::backspace)} + typed("r") + std::vector<KeyPress>{namedKey(Key::insert)},
      typed("q") + std::vector<KeyPress>{namedKey(Key::insert)} + typed("ab") +
          std::vector<KeyPress>{namedKey(Key::escape)},
      std::vector<KeyPress>{namedKey(Key::insert)} + typed("ab") + kRight,
  };
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    SCOPED_TRACE("script " + std::to_string(i));
    const std::vector<KeyPress>& script = scripts[i];
    ScriptedRun straight(rebusPuzzle());
    straight.run(kLeaveTitle + script);
    std::vector<testing::ScriptedKeys::Press> withIdlePolls = {kLeaveTitle.front()};
    for (const KeyPress& press : script) {
      withIdlePolls.emplace_back(press);
      withIdlePolls.insert(withIdlePolls.end(), 3, testing::IdlePoll{});
    }
    ScriptedRun polled(rebusPuzzle());
    polled.run(withIdlePolls);
    EXPECT_EQ(polled.program.state.cellEntries, straight.program.state.cellEntries);
    EXPECT_EQ(polled.program.state.cursorCell, straight.program.state.cursorCell);
    EXPECT_EQ(polled.program.enteringRebus, straight.program.enteringRebus);
    EXPECT_EQ(testing::firstDifference(testing::pixelsOf(straight.console.surface()),
                                       testing::pixelsOf(polled.console.surface())),
              "");
  }
  // Polls that find no key after Insert: the square still takes the letters.
  ScriptedRun run(rebusPuzzle());
  run.run({kLeaveTitle.front(), namedKey(Key::insert), testing::IdlePoll{}, letterKey('s'), testing::IdlePoll{},
           letterKey('t'), namedKey(Key::enter)});
  EXPECT_EQ(run.program.state.cellEntries[1], CellEntry::ofLetters("ST"));
}

TEST(LoadedPuzzle, TheSidePanelTellsTheSolvedGrid) {
  // Reading order, one square after the other: Right wraps within a row.
  const std::vector<KeyPress> allButLast = kLeaveTitle + std::vector<KeyPress>{namedKey(Key::insert)} + typed("star") +
                                           std::vector<KeyPress>{namedKey(Key::enter)} + kRight + typed("o") + kRight +
                                           typed("w") + kDown + typed("e") + kRight + typed("a") + kRight + typed("r") +
                                           kDown + typed("e") + kRight + typed("n");
  ScriptedRun almost(rebusPuzzle());
  almost.run(allButLast);
  EXPECT_FALSE(gridSolved(rebusPuzzle(), almost.program.state));
  EXPECT_EQ(shownText(almost.console.surface(), 19, 47, 29).find("Solved"), std::string::npos);

  ScriptedRun solved(rebusPuzzle());
  solved.run(allButLast + kRight + typed("t"));
  EXPECT_TRUE(gridSolved(rebusPuzzle(), solved.program.state));
  EXPECT_NE(shownText(solved.console.surface(), 19, 47, 29).find("* Solved! *"), std::string::npos);

  // Wrong again, the panel takes it back.
  ScriptedRun undone(rebusPuzzle());
  undone.run(allButLast + kRight + typed("t") + std::vector<KeyPress>{namedKey(Key::space)});
  EXPECT_EQ(shownText(undone.console.surface(), 19, 47, 29).find("Solved"), std::string::npos);
}

TEST(LoadedPuzzle, ALongClueWrapsOntoTwoRowsAndPageDownShowsTheRest) {
  ScriptedRun run(rebusPuzzle());
  run.run(kLeaveTitle);
  const Surface& screen = run.console.surface();
  EXPECT_EQ(shownText(screen, 24, 8, 31), "A clue long enough to need     ");
  EXPECT_EQ(shownText(screen, 25, 8, 32), std::string("three rows of the clue box, so ") + '\xAF');
  EXPECT_EQ(shownText(screen, 27, 4, 2), " 1");  // the down box shares the across box's lower edge
  EXPECT_EQ(shownText(screen, 27, 8, 19), "Sky light and a cat");

  ScriptedRun paged(rebusPuzzle());
  paged.run(kLeaveTitle + std::vector<KeyPress>{namedKey(Key::pageDown)});
  EXPECT_EQ(shownText(paged.console.surface(), 24, 8, 32), "that PgDn has a second page to  ");
  EXPECT_EQ(shownText(paged.console.surface(), 25, 8, 32), "show                            ");
}

TEST(LoadedPuzzle, TheClosingNoticeHasItsOwnWordsAndNoneOfTheSeries) {
  std::string notice;
  for (const std::string& line : closingNoticeLines(rebusPuzzle())) notice += line + "|";
  EXPECT_NE(notice.find("Three by Three"), std::string::npos) << notice;
  EXPECT_NE(notice.find("A. Setter"), std::string::npos) << notice;
  for (const char* series : {"QUILLORAN", "Clarabeau", "Canada", "ATTENTION"})
    EXPECT_EQ(notice.find(series), std::string::npos) << series;
  std::string notice14;
  for (const std::string& line : closingNoticeLines(builtInPuzzle())) notice14 += line;
  EXPECT_NE(notice14.find("Edwina Clarabeau"), std::string::npos);
}

TEST(BuiltInPuzzle, InsertTabAndPageDownDoNothing) {
  ScriptedRun plain;
  plain.run(kLeaveTitle + typed("c"));
  ScriptedRun pressed;
  pressed.run(kLeaveTitle + std::vector<KeyPress>{namedKey(Key::insert), namedKey(Key::tab), namedKey(Key::pageDown)} +
              typed("c"));
  EXPECT_EQ(pressed.program.state.cellEntries[1], CellEntry::of('C'));
  EXPECT_EQ(testing::firstDifference(testing::pixelsOf(plain.console.surface()),
                                     testing::pixelsOf(pressed.console.surface())),
            "");
}

}  // namespace
}  // namespace vanto
