// The saved game across runs: what a run writes on Y, what the next run
// restores, the Continue/Renew prompt, damaged files, and failed saves.
#include "flow/saved_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flow/save_file.h"
#include "hosts/files/file_save_store.h"
#include "play_fixture.h"
#include "puzzle/builtin_puzzle.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

using testing::characterKey;
using testing::letterKey;
using testing::namedKey;
using testing::pixelsOf;
using testing::shownText;
using testing::showsText;

// Each test runs in a folder of its own, since the game keeps its file in the
// current folder.
class SavedGame : public ::testing::Test {
 protected:
  testing::ScratchFolder folder_{"vanto14-game"};

  // A whole run that keeps its game in vanto14.sav in the current folder, as
  // the hosts do.
  struct Run : testing::ScriptedRun {
    FileSaveStore saves;
    Run() { console.saves = &saves; }
  };

  static std::string fileBytes() {
    std::ifstream in(std::string(kSaveFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void writeFile(const std::string& bytes) {
    std::ofstream(std::string(kSaveFileName), std::ios::binary) << bytes;
  }
  static std::string savedGame(std::string_view letters, std::string_view cursorLine) {
    std::string line(125, kEmptySquareByte);
    line.replace(0, letters.size(), letters);
    return line + "\r\n" + std::string(cursorLine) + "\r\n";
  }
};

const KeyPress kSpace = namedKey(Key::space);
const KeyPress kEsc = namedKey(Key::escape);
const KeyPress kRight = namedKey(Key::right);

TEST_F(SavedGame, NoFileMeansAFreshGameAndNIsNotWritten) {
  Run r;
  r.run({kSpace, kEsc, letterKey('n')});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.program.run.resumed);
  EXPECT_EQ(r.program.run.lastError, 53);
  EXPECT_FALSE(std::filesystem::exists(kSaveFileName));
}

TEST_F(SavedGame, YWritesTheGameByteForByteAndTheNextRunContinuesIt) {
  {
    Run r;
    // M on square 1, A on square 2, then the cursor on square 3.
    r.run({kSpace, letterKey('m'), kRight, letterKey('a'), kRight, kEsc, characterKey('1'), letterKey('y')});
    ASSERT_EQ(r.exitCode, 0);
  }
  EXPECT_EQ(fileBytes(), savedGame("MA", " 3 "));

  Run again;
  again.run({kSpace, letterKey('c')});  // stops in play
  ASSERT_TRUE(again.stopped);
  const GameState& state = again.program.state;
  EXPECT_TRUE(again.program.run.resumed);
  EXPECT_EQ(state.cellEntries[1], CellEntry::of('M'));
  EXPECT_EQ(state.cellEntries[2], CellEntry::of('A'));
  EXPECT_EQ(state.cursorCell, 3);
  EXPECT_EQ(state.cursorX, 117);
  // The clue lines show square 3: 1 Across and 3 Down.
  EXPECT_EQ(shownText(again.console.surface(), 24, 4, 2), " 1");
  EXPECT_EQ(shownText(again.console.surface(), 28, 4, 2), " 3");
}

TEST_F(SavedGame, AnEmptyGridFileOffersNothing) {
  writeFile(savedGame("", " 77 "));
  Run r;
  r.run({kSpace});
  EXPECT_FALSE(r.program.run.fileHasProgress);
  EXPECT_FALSE(r.program.run.resumed);
  EXPECT_EQ(r.program.state.cursorCell, 1);
}

TEST_F(SavedGame, TheLettersShowBeforeThePromptAndOtherKeysAreIgnored) {
  writeFile(savedGame("MAMA", " 5 "));
  Run r;
  r.run({kSpace, kEsc, namedKey(Key::enter), letterKey('x')});  // stops at the prompt
  ASSERT_TRUE(r.stopped);
  const Surface& surface = r.console.surface();
  EXPECT_EQ(shownText(surface, 12, 54, 11), "  Want To  ");
  EXPECT_EQ(shownText(surface, 17, 54, 11), "    C/R    ");
  EXPECT_EQ(r.program.state.cursorCell, 5);
  bool blue = false;
  for (int y = 59; y < 480; ++y)
    for (int x = 60; x < 160; ++x) blue |= surface.pixel(x, y) == 1;
  EXPECT_TRUE(blue);
}

// Both prompts piece by piece: the first row is blanks only (black cells,
// whatever the colour), the choice letters red, the rest yellow.
TEST_F(SavedGame, ThePromptsShowEachPieceInItsColour) {
  struct Piece {
    int row, column;
    const char* text;
    int colour;
  };
  const Piece kContinue[] = {
      {11, 54, "           ", 0},  {12, 54, "  Want To  ", 14}, {13, 54, "  C", 4},     {13, 57, "ontinue ", 14},
      {14, 54, "     OR    ", 14}, {15, 54, "    R", 4},        {15, 59, "enew  ", 14}, {16, 54, "           ", 14},
      {17, 54, "    C", 4},        {17, 59, "/", 14},           {17, 60, "R    ", 4},   {18, 54, "           ", 14},
  };
  const Piece kSave[] = {
      {11, 54, "         ", 0},  {12, 54, " Want To ", 14}, {13, 54, "  Save?  ", 14},
      {14, 54, "         ", 14}, {15, 54, "   Y/N   ", 14}, {16, 54, "         ", 14},
  };

  writeFile(savedGame("MAMA", " 5 "));
  Run atStart;
  atStart.run({kSpace});  // stops at the Continue/Renew prompt
  ASSERT_TRUE(atStart.stopped);
  for (const Piece& piece : kContinue)
    EXPECT_TRUE(showsText(atStart.console.surface(), piece.row, piece.column, piece.text, piece.colour))
        << "row " << piece.row << " column " << piece.column;

  Run atEnd;
  atEnd.run({kSpace, letterKey('c'), kEsc});  // stops at the save prompt
  ASSERT_TRUE(atEnd.stopped);
  for (const Piece& piece : kSave)
    EXPECT_TRUE(showsText(atEnd.console.surface(), piece.row, piece.column, piece.text, piece.colour))
        << "row " << piece.row << " column " << piece.column;
}

TEST_F(SavedGame, RenewEmptiesTheGridButKeepsTheFile) {
  const std::string saved = savedGame("MAMA", " 5 ");
  writeFile(saved);
  Run r;
  r.run({kSpace, letterKey('r'), kEsc, letterKey('n')});
  EXPECT_EQ(r.exitCode, 0);
  for (int cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) EXPECT_TRUE(r.program.state.cellEntries[cell].empty());
  EXPECT_FALSE(r.program.run.resumed);
  EXPECT_EQ(r.program.state.cursorCell, 1);
  EXPECT_EQ(fileBytes(), saved);

  Run again;
  again.run({kSpace});  // stops at the prompt: the old game is offered again
  EXPECT_TRUE(again.program.run.fileHasProgress);
  EXPECT_EQ(shownText(again.console.surface(), 13, 54, 11), "  Continue ");
}

// Renew takes away the letters, the saved square's mark and the prompt: play
// begins on a screen no different from a game started without a file.
TEST_F(SavedGame, RenewShowsTheScreenOfAFreshGame) {
  Run fresh;
  fresh.run({kSpace});  // stops in play
  ASSERT_TRUE(fresh.stopped);

  writeFile(savedGame("MAMA" + std::string(40, kEmptySquareByte) + "S", " 45 "));
  Run renewed;
  renewed.run({kSpace, letterKey('r')});  // stops in play
  ASSERT_TRUE(renewed.stopped);
  EXPECT_EQ(testing::firstDifference(pixelsOf(renewed.console.surface()), pixelsOf(fresh.console.surface())), "");
}

TEST_F(SavedGame, DamagedFilesNeverBringBadEntriesOrCursors) {
  struct Case {
    const char* name;
    std::string bytes;
    bool progress;
    int cursor;
    std::string firstEntries;  // squares 1..4, '.' for empty
  };
  const std::string ff(125, kEmptySquareByte);
  const Case cases[] = {
      {"empty file", "", true, 1, "...."},
      {"short line 1", "AB\r\n 2 \r\n", true, 2, "AB.."},
      {"lower case and symbols", "a?Z\x01" + ff.substr(4) + "\r\n 4 \r\n", true, 4, "..Z."},
      {"cursor out of range", "Q" + ff.substr(1) + "\r\n 500 \r\n", true, 1, "Q..."},
      {"no cursor line", "Q" + ff.substr(1), true, 1, "Q..."},
      {"cursor not a number", "Q" + ff.substr(1) + "\r\n five\r\n", true, 1, "Q..."},
  };
  for (const Case& c : cases) {
    writeFile(c.bytes);
    Run r;
    r.run({kSpace, letterKey('c')});
    const GameState& state = r.program.state;
    EXPECT_EQ(r.program.run.fileHasProgress, c.progress) << c.name;
    EXPECT_EQ(state.cursorCell, c.cursor) << c.name;
    std::string entries;
    for (int cell = 1; cell <= 4; ++cell)
      entries += state.cellEntries[cell].empty() ? '.' : state.cellEntries[cell].letter();
    EXPECT_EQ(entries, c.firstEntries) << c.name;
    for (int cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
      const CellEntry& entry = state.cellEntries[cell];
      EXPECT_TRUE(entry.empty() || (entry.letter() >= 'A' && entry.letter() <= 'Z')) << c.name;
    }
  }
}

TEST_F(SavedGame, AnUnreadableFileCountsAsNoSavedGame) {
  std::filesystem::create_directory(kSaveFileName);  // a folder of that name
  Run r;
  r.run({kSpace, kEsc, letterKey('y'), kSpace});
  EXPECT_EQ(r.exitCode, 1);  // nor can the game be saved there
  EXPECT_FALSE(r.program.run.fileHasProgress);
  EXPECT_TRUE(std::filesystem::is_directory(kSaveFileName));
}

TEST_F(SavedGame, AFailedSaveTellsThePlayerAndKeepsTheOldFile) {
  std::filesystem::create_directory(kSaveFileName);
  Run r;
  ::testing::internal::CaptureStderr();
  // Y fails; the notice waits for a key (the arrow is taken whole), then the closing screen.
  r.run({kSpace, kEsc, letterKey('y')});
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r.stopped);  // waiting at the notice
  EXPECT_EQ(shownText(r.console.surface(), 12, 52, 13), "  Could Not  ");
  EXPECT_EQ(shownText(r.console.surface(), 15, 52, 13), "Press Any Key");
  EXPECT_NE(said.find("vanto14.sav"), std::string::npos);
  EXPECT_NE(r.program.run.lastError, 0);

  // After the notice the run ends as always, but with exit code 1; N saves
  // nothing and fails nothing.
  Run finished;
  finished.run({kSpace, kEsc, letterKey('y'), kRight});
  EXPECT_EQ(finished.exitCode, 1);
  EXPECT_EQ(finished.console.surface().displayMode(), DisplayMode::text);
  Run declined;
  declined.run({kSpace, kEsc, letterKey('n')});
  EXPECT_EQ(declined.exitCode, 0);
}

TEST_F(SavedGame, EscOnTheTitleNeitherReadsNorWritesTheFile) {
  const std::string saved = savedGame("MAMA", " 5 ");
  writeFile(saved);
  Run r;
  r.run({kEsc});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.program.run.fileHasProgress);
  EXPECT_EQ(r.program.run.lastError, 0);
  EXPECT_EQ(fileBytes(), saved);
  EXPECT_EQ(r.console.surface().displayMode(), DisplayMode::text);
}

}  // namespace
}  // namespace vanto
