// What a run tells its listener: each change once, from the title to the
// closing notice, the grid's "solved" as it comes and goes, and nothing more
// when nothing changed between two requests for keys.
#include "flow/program_listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_fixture.h"

namespace vanto {
namespace {

using testing::IdlePoll;
using testing::letterKey;
using testing::namedKey;
using testing::ScriptedRun;

// 3x3 without blocks, read row by row: CAT / ORE / WED.
const Puzzle& smallPuzzle() {
  static const Puzzle puzzle = [] {
    PuzzleDraft draft;
    draft.width = 3;
    draft.height = 3;
    for (const char letter : std::string_view("CATOREWED")) {
      PuzzleSquare square;
      square.solution = std::string(1, letter);
      draft.squares.push_back(square);
    }
    draft.across = {{1, "Pet"}, {4, "Rock"}, {5, "Married"}};
    draft.down = {{1, "Moo"}, {2, "Metal"}, {3, "Dry"}};
    draft.words = {"Small Nine", "", "", "", "", ""};
    return *Puzzle::make(draft).puzzle;
  }();
  return puzzle;
}

class Recorder final : public ProgramListener {
 public:
  explicit Recorder(bool wantsWords) : ProgramListener(wantsWords) {}
  std::vector<ProgramNews> told;

 private:
  void changed(const ProgramNews& news, const std::optional<ProgramNews>& before) override {
    EXPECT_EQ(before.has_value(), !told.empty());
    if (before && !told.empty()) {
      EXPECT_EQ(*before, told.back());
    }
    told.push_back(news);
  }
};

TEST(ProgramListener, IsToldEachChangeOnceFromTheTitleToTheClosingNotice) {
  ScriptedRun run(smallPuzzle());
  Recorder recorder(true);
  run.program.listener = &recorder;
  run.run({namedKey(Key::space), IdlePoll{}, IdlePoll{}, namedKey(Key::right), IdlePoll{}, namedKey(Key::escape),
           letterKey('n')});
  ASSERT_EQ(run.exitCode, 0);
  std::vector<Showing> showings;
  for (const ProgramNews& news : recorder.told) {
    showings.push_back(news.showing);
    EXPECT_EQ(news.title, "vanto14 - Small Nine crossword");
    EXPECT_FALSE(news.solved);
  }
  EXPECT_EQ(showings, (std::vector<Showing>{Showing::title, Showing::play, Showing::play, Showing::savePrompt,
                                            Showing::closingNotice}));
  ASSERT_EQ(recorder.told.size(), 5u);
  EXPECT_EQ(recorder.told[1].words.rfind("Row 1, column 1, empty.", 0), 0u) << recorder.told[1].words;
  EXPECT_EQ(recorder.told[2].words.rfind("Row 1, column 2, empty.", 0), 0u) << recorder.told[2].words;
  EXPECT_EQ(run.console.keyboard.source(), &run.keys);  // the host's own source again after the run
}

TEST(ProgramListener, HearsTheGridSolvedAndUnsolvedWithoutWordsItDidNotAskFor) {
  // Right wraps within a row, Down keeps the column.
  std::vector<KeyPress> keys = {namedKey(Key::space)};
  for (const char c : std::string_view("c>a>tve>o>rve>d>w"))
    keys.push_back(c == '>' ? namedKey(Key::right) : c == 'v' ? namedKey(Key::down) : letterKey(c));
  keys.push_back(namedKey(Key::space));  // the last square empty again
  ScriptedRun run(smallPuzzle());
  Recorder recorder(false);
  run.program.listener = &recorder;
  run.run(keys);
  ASSERT_TRUE(run.stopped);
  std::vector<bool> solved;
  for (const ProgramNews& news : recorder.told) {
    EXPECT_EQ(news.words, "");
    EXPECT_EQ(news.title, news.solved ? "vanto14 - Small Nine crossword - solved" : "vanto14 - Small Nine crossword");
    solved.push_back(news.solved);
  }
  EXPECT_EQ(solved, (std::vector<bool>{false, false, true, false}));  // the title, play, solved, erased
}

}  // namespace
}  // namespace vanto
