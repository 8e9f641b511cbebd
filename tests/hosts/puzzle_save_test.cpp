// Saved games of puzzles read from files: named from the file and the
// puzzle's digest, found again under another file name, never attached to
// another puzzle, their text carried both ways, and a damaged one never read
// as another game but kept aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "flow/save_file.h"
#include "hosts/files/puzzle_save.h"
#include "hosts/formats/export_file.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits, as the check of a saved game is made.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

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

TEST(PuzzleSave, ABarredGridsGameIsNotTheGameOfTheSameGridWithoutBars) {
  const Puzzle barred = testPuzzle("barred/between-bars.ipuz");
  EXPECT_EQ(puzzleDigest(barred), puzzleDigest(testPuzzle("barred/between-bars.jpz")));
  PuzzleDraft draft = draftOf(barred);
  for (PuzzleSquare& square : draft.squares) square.barRight = square.barBelow = false;
  const Puzzle open = *Puzzle::make(draft).puzzle;
  EXPECT_NE(puzzleDigest(barred), puzzleDigest(open));
  // One bar moved is another puzzle too.
  draft = draftOf(barred);
  draft.squares[2].barRight = false;
  draft.squares[1].barRight = true;
  EXPECT_NE(puzzleDigest(barred), puzzleDigest(*Puzzle::make(draft).puzzle));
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
            "vanto14 saved game 2\npuzzle: " + digestText(puzzleDigest(middle)) + "\nsize: 15x15\ncursor: 5\n\n");
  EXPECT_NE(text.find("\n##G...E#(STAR)..#...\n"), std::string::npos) << text;
  // The check: FNV-1a of all that comes before its line.
  const std::size_t check = text.rfind("check: ");
  EXPECT_EQ(text.substr(check), "check: " + digestText(fnv1a(text.substr(0, check))) + "\n");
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
  EXPECT_EQ(readPuzzleSaveText(middle, puzzleSaveText(small, classic), back), "it is the game of another puzzle");
}

// The files written before the check are read still, exactly as they were
// written and no other way; so is a file whose every line ends in CR LF.
TEST(PuzzleSave, FilesWithoutTheCheckAndWithCrLfAreReadAsWritten) {
  const Puzzle middle = testPuzzle("cafe-corners.xd");
  std::string classic(static_cast<std::size_t>(middle.whiteSquares()), kEmptySquareByte);
  classic.replace(0, 6, "GATESS");
  classic += "\r\n 9 \r\nrebus: 6=STAR\r\n";
  const std::string text = puzzleSaveText(middle, classic);
  std::string unchecked = text.substr(0, text.rfind("check: "));
  unchecked.replace(0, std::string_view("vanto14 saved game 2").size(), "vanto14 saved game");
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& written : {unchecked, crlf, text + "what an interrupted rewrite leaves"}) {
    std::string back;
    EXPECT_EQ(readPuzzleSaveText(middle, written, back), "") << written;
    EXPECT_EQ(back, classic);
  }
  // An unchecked file is read only as its writer wrote it.
  const struct {
    std::string damaged, why;
  } kCases[] = {
      {unchecked.substr(0, unchecked.size() - 8), "it is cut short"},
      {unchecked.substr(0, unchecked.size() - 3) + "\n", "row 15 is damaged"},
      {unchecked + "AAAA\n", "it goes on after its last row"},
      {std::string(unchecked).replace(unchecked.find("cursor: 9"), 9, "cursor: 09"), "its cursor line is damaged"},
      {std::string(unchecked).replace(unchecked.find("(STAR)"), 6, "(S)"), "row 1 is damaged"},
      {std::string(unchecked).replace(unchecked.find("(STAR)"), 6, "(STAR"), "row 1 is damaged"},
      {std::string(unchecked).replace(unchecked.find("\n\n"), 2, "\n"), "it is cut short"},
      {"vanto14 saved game 1\n", "its first line is not a saved game's"},
      {"", "it is cut short"},
  };
  for (const auto& [damaged, why] : kCases) {
    std::string back;
    EXPECT_EQ(readPuzzleSaveText(middle, damaged, back), why) << damaged;
    EXPECT_TRUE(back.empty());
  }
}

class DamagedPuzzleSave : public ::testing::Test {
 protected:
  testing::ScratchFolder folder_{"vanto14-damaged-save", testing::ScratchFolder::Enter::no};
  const Puzzle puzzle_ = testPuzzle("cafe-corners.xd");  // 15x15
  const std::string path_ = (folder_.path() / puzzleSaveName("cafe-corners.xd", puzzle_)).string();

  static std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A game of several letters, a rebus square and the cursor on square 37.
  std::string classic() const {
    std::string squares(static_cast<std::size_t>(puzzle_.whiteSquares()), kEmptySquareByte);
    squares.replace(0, 6, "GATESS");
    squares.replace(40, 5, "LEMON");
    squares.back() = 'Z';
    return squares + "\r\n 37 \r\nrebus: 6=STAR\r\n";
  }
};

// Every file one flipped bit or a cut makes of a saved game is either refused,
// kept aside byte for byte and told, or read as the game that was written;
// never as another game. Both for the file as written and with CR LF ends.
TEST_F(DamagedPuzzleSave, EveryBitFlipAndEveryCutIsRefusedAndKeptOrReadAsWritten) {
  PuzzleSaveStore store(puzzle_, path_);
  const std::string text = puzzleSaveText(puzzle_, classic());
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string expected;
  ASSERT_EQ(readPuzzleSaveText(puzzle_, text, expected), "");
  const std::string told = "vanto14: the saved game in " + path_ + " cannot be read (";
  const std::string kept = "); it is kept as " + path_ + ".damaged-1, and play starts afresh\n";

  std::vector<std::string> faults;
  int refused = 0;
  int read = 0;
  auto load = [&](const std::string& damaged, const std::string& what) {
    write(path_, damaged);
    std::string bytes;
    ::testing::internal::CaptureStderr();
    const IoResult loaded = store.load(bytes);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (loaded.ok()) {
      ++read;
      if (bytes != expected || bytesOf(path_) != damaged || !said.empty())
        faults.push_back(what + ": read as another game");
      return;
    }
    ++refused;
    const bool toldOnce = said.starts_with(told) && said.ends_with(kept) && said.find('\n') == said.size() - 1;
    if (loaded.error != kFileNotFound || fs::exists(path_) || bytesOf(path_ + ".damaged-1") != damaged || !toldOnce)
      faults.push_back(what + ": refused but not kept aside and told (" + said + ")");
    fs::remove(path_ + ".damaged-1");
  };
  for (const std::string& written : {text, crlf}) {
    for (std::size_t at = 0; at < written.size(); ++at) {
      for (int bit = 0; bit < 8; ++bit) {
        std::string damaged = written;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
        load(damaged, "byte " + std::to_string(at) + " bit " + std::to_string(bit));
      }
      load(written.substr(0, at), "cut to " + std::to_string(at) + " bytes");
    }
    load(written, "as written");
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
  EXPECT_EQ(read, 2);  // the two files as written
  EXPECT_EQ(refused, static_cast<int>(9 * (text.size() + crlf.size())));
}

// A kept file is never written over: the next is kept under the next number,
// and the game then saved is read again.
TEST_F(DamagedPuzzleSave, AKeptFileIsNeverWrittenOverAndPlayGoesOn) {
  PuzzleSaveStore store(puzzle_, path_);
  write(path_ + ".damaged-1", "kept earlier");
  write(path_, "vanto14 saved game 2\nwhat is left");
  std::string bytes;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store.load(bytes).error, kFileNotFound);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vanto14: the saved game in " + path_ +
                                                          " cannot be read (it is cut short); it is kept as " + path_ +
                                                          ".damaged-2, and play starts afresh\n");
  EXPECT_EQ(bytesOf(path_ + ".damaged-1"), "kept earlier");
  EXPECT_EQ(bytesOf(path_ + ".damaged-2"), "vanto14 saved game 2\nwhat is left");
  ASSERT_TRUE(store.store(classic()).ok());
  ASSERT_TRUE(store.load(bytes).ok());
  EXPECT_EQ(bytes, classic());
  // A listing reads the same files and leaves them where they are.
  write(path_, "damaged");
  PuzzleSaveStore listing(puzzle_, path_, DamagedSaves::leave);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(listing.load(bytes).error, kFileNotFound);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(bytesOf(path_), "damaged");
}

}  // namespace
}  // namespace vanto
