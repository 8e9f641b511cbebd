// Saved games of puzzles read from files: named from the file and the
// puzzle's digest, found again under another file name, never attached to
// another puzzle, and their text carried both ways.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "flow/save_file.h"
#include "hosts/files/puzzle_save.h"
#include "hosts/formats/export_file.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

const std::string kPuzzles = std::string(VANTO14_SOURCE_DIR) + "/tests/data/puzzles/";

Puzzle testPuzzle(const std::string& name) { return *openPuzzleFile(kPuzzles + name).puzzle; }

TEST(PuzzleSave, TheDigestTellsPuzzlesApartAndNotTheirFormats) {
  const Puzzle small = testPuzzle("hearth-square.puz");
  EXPECT_EQ(puzzleDigest(small), puzzleDigest(testPuzzle("hearth-square.jpz")));
  EXPECT_NE(puzzleDigest(small), puzzleDigest(testPuzzle("cafe-corners.puz")));
  // One clue changed is another puzzle.
  PuzzleDraft draft = draftOf(small);
  draft.across[0].text += ".";
  EXPECT_NE(puzzleDigest(small), puzzleDigest(*Puzzle::make(draft).puzzle));
  EXPECT_EQ(digestText(0x0123456789abcdefULL), "0123456789abcdef");
}

TEST(PuzzleSave, NamedFromTheFileAndFoundAgainByTheDigest) {
  const Puzzle small = testPuzzle("hearth-square.puz");
  const std::string digest = digestText(puzzleDigest(small));
  EXPECT_EQ(puzzleSaveName("/x/y/hearth-square.puz", small), "hearth-square-" + digest + ".sav");
  EXPECT_EQ(puzzleSaveName("My Puzzle (2).ipuz", small), "My_Puzzle__2_-" + digest + ".sav");

  const fs::path folder = fs::temp_directory_path() / ("vanto14-puzzle-save-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  EXPECT_EQ(findPuzzleSave(folder.string(), "renamed.puz", small), (folder / ("renamed-" + digest + ".sav")).string());
  std::ofstream(folder / ("hearth-square-" + digest + ".sav")) << "kept";
  EXPECT_EQ(findPuzzleSave(folder.string(), "renamed.puz", small),
            (folder / ("hearth-square-" + digest + ".sav")).string());
  fs::remove_all(folder);
}

TEST(PuzzleSave, TheTextCarriesTheLettersAndTheCursorBothWays) {
  const Puzzle middle = testPuzzle("cafe-corners.xd");
  std::string classic(static_cast<std::size_t>(middle.whiteSquares()), kEmptySquareByte);
  classic[0] = 'G';
  classic[4] = 'E';
  classic[5] = 'S';
  classic += "\r\n 5 \r\nrebus: 6=STAR\r\n";
  const std::string text = puzzleSaveText(middle, classic);
  EXPECT_EQ(text.substr(0, text.find("\n\n") + 2),
            "vanto14 saved game\npuzzle: " + digestText(puzzleDigest(middle)) + "\nsize: 15x15\ncursor: 5\n\n");
  EXPECT_NE(text.find("\n##G...E#(STAR)..#...\n"), std::string::npos) << text;
  std::string back;
  ASSERT_TRUE(classicBytesOf(middle, text, back));
  EXPECT_EQ(back, classic);
}

TEST(PuzzleSave, AGameOfAnotherPuzzleIsNoGame) {
  const Puzzle small = testPuzzle("hearth-square.xd");
  const Puzzle middle = testPuzzle("cafe-corners.xd");
  std::string classic(static_cast<std::size_t>(small.whiteSquares()), 'A');
  classic += "\r\n 1 \r\n";
  std::string back;
  EXPECT_FALSE(classicBytesOf(middle, puzzleSaveText(small, classic), back));
  EXPECT_FALSE(classicBytesOf(small, "AAAAA\r\n 1 \r\n", back));  // a classic file of the built-in puzzle
  // Damaged rows lose only what they lose.
  std::string text = puzzleSaveText(small, classic);
  text.resize(text.size() - 8);  // the last row and the end of the one before
  ASSERT_TRUE(classicBytesOf(small, text, back));
  EXPECT_EQ(back.substr(0, 25), std::string(19, 'A') + std::string(6, kEmptySquareByte));
}

}  // namespace
}  // namespace vanto
