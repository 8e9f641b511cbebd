// The exported crossword files: the ipuz document's fields, the .puz layout
// and its three checksums worked out here from the published algorithm, and
// the file writer's refusals and clean failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/formats/export_file.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// The Across Lite sum: rotate the 16-bit sum right by one, then add the byte.
std::uint16_t puzSum(const std::string& bytes, std::uint16_t sum = 0) {
  // The bytes are read as unsigned char, since a plain char of 0x80 or more could be negative and
  // would then lower the sum.
  for (const unsigned char byte : bytes) {
    // The bit that falls off the right comes back as bit 15. With sum 0x0003 and byte 0x41,
    // rotated is 0x8001 and the new sum 0x8042.
    const unsigned rotated = (sum >> 1) | ((sum & 1u) << 15);
    sum = static_cast<std::uint16_t>((rotated + byte) & 0xFFFFu);
  }
  return sum;
}

// Reads a 16-bit number stored low byte first: the bytes 3A 00 give 58. Both offset and offset + 1
// must lie inside bytes.
std::uint16_t wordAt(const std::string& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

// A .puz file taken apart by its documented layout.
struct PuzFile {
  std::string header, solution, player;
  std::vector<std::string> strings;  // title, author, copyright, clues..., notes
};

// squares counts the black squares too, so a 13 by 13 grid passes 169 and the strings begin at
// 0x34 + 338 = 390. A file shorter than that makes substr throw.
PuzFile split(const std::string& bytes, int squares) {
  PuzFile file;
  file.header = bytes.substr(0, 0x34);
  file.solution = bytes.substr(0x34, squares);
  file.player = bytes.substr(0x34 + squares, squares);
  std::istringstream rest(bytes.substr(0x34 + 2 * squares));
  // An empty string between two NULs keeps its place in the list, so the indexes stay fixed. The
  // last NUL adds no extra entry, and a last string without its NUL is taken as well; the size
  // check in the layout test tells the two apart.
  for (std::string text; std::getline(rest, text, '\0');) file.strings.push_back(text);
  return file;
}

TEST(PuzExport, FollowsThePublishedLayout) {
  const Puzzle puzzle = builtInPuzzleForExport();
  const std::string bytes = puzFile(puzzle);
  const PuzFile file = split(bytes, 169);

  // The length is given because a string built from the literal alone would stop at the NUL, which
  // is part of the field.
  EXPECT_EQ(file.header.substr(0x02, 12), std::string("ACROSS&DOWN\0", 12));
  EXPECT_EQ(file.header.substr(0x18, 4), std::string("1.3\0", 4));
  EXPECT_EQ(file.header[0x2C], 13);
  EXPECT_EQ(file.header[0x2D], 13);
  EXPECT_EQ(wordAt(bytes, 0x2E), 58);
  EXPECT_EQ(wordAt(bytes, 0x32), 0);  // not scrambled
  EXPECT_EQ(file.solution.substr(0, 13), "..MAMA.KISS..");
  // Square 156 is 12 * 13, the start of the last row.
  EXPECT_EQ(file.solution.substr(156, 13), "..FAME.TEAC..");
  EXPECT_EQ(file.player.substr(0, 13), "..----.----..");
  EXPECT_EQ(std::count(file.player.begin(), file.player.end(), '-'), 125);

  // Stops the test here on a wrong count, because the lines below index up to 61, the notes.
  ASSERT_EQ(file.strings.size(), 3u + 58u + 1u);
  EXPECT_EQ(file.strings[0], "Puzzle #14");
  EXPECT_EQ(file.strings[1], puzzle.text().author);
  EXPECT_EQ(file.strings[2], puzzle.text().copyright);
  EXPECT_EQ(file.strings[61], puzzle.text().notes);
  // 1 Across, 1 Down, 2 Down, ...: number order, across first at a shared number.
  EXPECT_EQ(file.strings[3], puzzle.clues(Direction::across)[0].text);
  EXPECT_EQ(file.strings[4], puzzle.clues(Direction::down)[0].text);
  EXPECT_EQ(file.strings[5], puzzle.clues(Direction::down)[1].text);
  EXPECT_EQ(file.strings[60], "? + \"her\" = educator");  // 50 Across, the highest number
  // Each string counts with its NUL, so a missing terminator or a stray byte after the notes
  // changes the total.
  EXPECT_EQ(
      bytes.size(), 0x34 + 2 * 169 + [&] {
        std::size_t total = 0;
        for (const std::string& text : file.strings) total += text.size() + 1;
        return total;
      }());
}

TEST(PuzExport, CarriesTheThreeChecksums) {
  const std::string bytes = puzFile(builtInPuzzleForExport());
  const PuzFile file = split(bytes, 169);

  const std::uint16_t cib = puzSum(file.header.substr(0x2C, 8));
  std::string counted;  // the strings part: clues without their NUL
  for (std::size_t i = 0; i < file.strings.size(); ++i) {
    const bool clue = i >= 3 && i + 1 < file.strings.size();
    if (!file.strings[i].empty()) counted += file.strings[i] + (clue ? "" : std::string(1, '\0'));
  }
  // The calls run from the inside out: each sum seeds the next, from the header bytes through
  // solution and player to the strings. The rotation makes the order matter.
  const std::uint16_t whole = puzSum(counted, puzSum(file.player, puzSum(file.solution, cib)));
  EXPECT_EQ(wordAt(bytes, 0x0E), cib);
  EXPECT_EQ(wordAt(bytes, 0x00), whole);

  // Here each part starts again from zero, unlike the chained sum above.
  const std::uint16_t parts[4] = {cib, puzSum(file.solution), puzSum(file.player), puzSum(counted)};
  const std::string mask = "ICHEATED";
  for (int i = 0; i < 4; ++i) {
    // The low bytes are masked with the first four letters and the high bytes with the last four.
    // A first part of 0x1234 would give 0x34 ^ 'I' = 0x7D at 0x10 and 0x12 ^ 'A' = 0x53 at 0x14.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0x10 + i]), mask[i] ^ (parts[i] & 0xFF)) << i;
    EXPECT_EQ(static_cast<unsigned char>(bytes[0x14 + i]), mask[4 + i] ^ (parts[i] >> 8)) << i;
  }
}

TEST(IpuzExport, DescribesTheWholePuzzle) {
  const Puzzle exported = builtInPuzzleForExport();
  const nlohmann::json ipuz = nlohmann::json::parse(ipuzFile(exported));

  EXPECT_EQ(ipuz["version"], "http://ipuz.org/v2");
  EXPECT_EQ(ipuz["kind"], nlohmann::json::array({"http://ipuz.org/crossword#1"}));
  EXPECT_EQ(ipuz["title"], "Puzzle #14");
  EXPECT_EQ(ipuz["author"], exported.text().author);
  EXPECT_EQ(ipuz["copyright"], exported.text().copyright);
  EXPECT_EQ(ipuz["date"], "05/15/1995");
  EXPECT_EQ(ipuz["dimensions"]["width"], 13);
  EXPECT_EQ(ipuz["dimensions"]["height"], 13);

  const nlohmann::json& puzzle = ipuz["puzzle"];
  const nlohmann::json& solution = ipuz["solution"];
  ASSERT_EQ(puzzle.size(), 13u);
  EXPECT_EQ(puzzle[0], nlohmann::json::parse(R"(["#","#",1,2,3,4,"#",5,6,7,8,"#","#"])"));
  EXPECT_EQ(puzzle[12][2], 49);
  EXPECT_EQ(puzzle[12][7], 50);
  EXPECT_EQ(puzzle[6][3], 26);
  // A white square without a number holds 0, which keeps it apart from the "#" of a black one.
  EXPECT_EQ(puzzle[6][4], 0);
  EXPECT_EQ(solution[0], nlohmann::json::parse(R"(["#","#","M","A","M","A","#","K","I","S","S","#","#"])"));
  for (int r = 0; r < 13; ++r) {
    for (int c = 0; c < 13; ++c) {
      EXPECT_EQ(puzzle[r][c] == "#", solution[r][c] == "#") << r << "," << c;
    }
  }

  const nlohmann::json& across = ipuz["clues"]["Across"];
  const nlohmann::json& down = ipuz["clues"]["Down"];
  // The sizes are asserted first, since indexing a const JSON array past its end is undefined.
  ASSERT_EQ(across.size(), 29u);
  ASSERT_EQ(down.size(), 29u);
  EXPECT_EQ(across[1], nlohmann::json::parse(R"([5, "A meeting of lips"])"));
  EXPECT_EQ(across[28], nlohmann::json::parse(R"([50, "? + \"her\" = educator"])"));
  // The space at the end belongs to the clue and must come through untrimmed.
  EXPECT_EQ(down[28], nlohmann::json::parse(R"([46, "?-la-la "])"));
}

class ExportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("vanto14-export-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A file that cannot be opened reads as an empty string.
  std::string contents(const fs::path& path) const {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }

  fs::path folder;
};

TEST_F(ExportFile, WritesEachFormatByItsEnding) {
  EXPECT_EQ(exportPuzzleFile((folder / "p14.puz").string()), 0);
  EXPECT_EQ(exportPuzzleFile((folder / "p14.ipuz").string()), 0);
  EXPECT_EQ(exportPuzzleFile((folder / "P14.PUZ").string()), 0);
  EXPECT_EQ(contents(folder / "p14.puz"), puzFile(builtInPuzzleForExport()));
  EXPECT_EQ(contents(folder / "P14.PUZ"), puzFile(builtInPuzzleForExport()));
  EXPECT_EQ(contents(folder / "p14.ipuz"), ipuzFile(builtInPuzzleForExport()));
  // The count of three needs a file system that tells p14.puz from P14.PUZ.
  EXPECT_EQ(entries(), 3u);  // no temporary files left over
}

TEST_F(ExportFile, ReplacesAnOlderFile) {
  // The temporary stream closes at the end of this statement, so the old bytes are in the file
  // before the export starts.
  std::ofstream(folder / "p14.puz") << "an older file, longer than nothing at all";
  EXPECT_EQ(exportPuzzleFile((folder / "p14.puz").string()), 0);
  EXPECT_EQ(contents(folder / "p14.puz"), puzFile(builtInPuzzleForExport()));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ExportFile, RefusesOtherEndingsWithoutWriting) {
  // Only the whole last ending counts: .puz before .bak does not help, nor does .ipuzz for
  // beginning with .ipuz.
  for (const char* name : {"p14.txt", "p14", "p14.puz.bak", "p14.json", "p14.ipuzz", "p14.xdd"}) {
    EXPECT_EQ(exportPuzzleFile((folder / name).string()), 2) << name;
  }
  EXPECT_EQ(entries(), 0u);
}

TEST_F(ExportFile, FailsCleanlyWhereItCannotWrite) {
  EXPECT_EQ(exportPuzzleFile((folder / "missing" / "p14.puz").string()), 1);
  fs::create_directory(folder / "taken.ipuz");  // a folder where the file should go
  EXPECT_EQ(exportPuzzleFile((folder / "taken.ipuz").string()), 1);
  EXPECT_TRUE(fs::is_directory(folder / "taken.ipuz"));
  // The count also shows that the export did not create the "missing" folder.
  EXPECT_EQ(entries(), 1u);  // only the folder: nothing half-written beside it
}

}  // namespace
}  // namespace vanto
