// The puzzles of the series shipped in data/puzzles: each file against the
// rules a puzzle of the weekly keeps (its grid, its words, its clues and its
// credits). The puzzle is what the program's own reader makes of the file;
// the file's JSON is read too, for what the reader does not keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/formats/export_file.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/puzzle.h"

namespace vanto {
namespace {

struct Week {
  int number;
  const char* date;  // as ipuz writes it, mm/dd/yyyy
  const char* printed;
  std::vector<std::string> themeEntries;
  friend void PrintTo(const Week& week, std::ostream* out) { *out << "Puzzle #" << week.number; }
};

const std::vector<Week> kSeries = {
    {15, "05/22/1995", "May 22, 1995", {"TOMATOES", "RADISHES", "SEEDLINGS"}},
    {16, "05/29/1995", "May 29, 1995", {"SANDWICH", "LEMONADE", "BLANKET"}},
    {17, "06/05/1995", "June 5, 1995", {"SEASHELLS", "SUNSCREEN", "SANDPIPER"}},
    {18, "06/12/1995", "June 12, 1995", {"BOUQUETS", "ENGAGED", "MARRIAGE"}},
    {19, "06/19/1995", "June 19, 1995", {"NECKTIES", "BARBECUE", "TOOLBOX"}},
    {20, "06/26/1995", "June 26, 1995", {"CAMPFIRE", "LANTERNS", "STARLIGHT"}},
};

std::string upper(std::string word) {
  for (char& letter : word) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return word;
}

// Lower-case entries of letters only, in capitals: the words, not the names.
const std::set<std::string>& wordList() {
  static const std::set<std::string> words = [] {
    std::set<std::string> list;
    std::ifstream file("/usr/share/dict/american-english");
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        list.insert(upper(line));
      }
    }
    return list;
  }();
  return words;
}

// The first word of each line of a hand-kept list; '#' starts a comment.
std::set<std::string> listed(const std::string& path) {
  std::set<std::string> entries;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string entry;
    if (words >> entry) entries.insert(upper(entry));
  }
  return entries;
}

std::string ipuzPath(int number) {
  return std::string(VANTO14_SOURCE_DIR) + "/data/puzzles/puzzle-" + std::to_string(number) + ".ipuz";
}

nlohmann::json readIpuz(int number) {
  std::ifstream file(ipuzPath(number));
  if (!file) return nullptr;
  return nlohmann::json::parse(file, nullptr, false);
}

// The puzzle as the program reads it.
std::optional<Puzzle> puzzleOf(int number) { return openPuzzleFile(ipuzPath(number)).puzzle; }

// A word less its ending, where three letters or more are left.
std::string stemOf(const std::string& word) {
  for (const std::string ending : {"ING", "ES", "ED", "ER", "LY", "S", "D"}) {
    if (word.size() >= ending.size() + 3 && word.ends_with(ending)) return word.substr(0, word.size() - ending.size());
  }
  return word;
}

// A clue word that is the answer, or a form of it (the same word but for an
// ending), gives it away; so does a long answer anywhere in the clue.
bool givesAway(const std::string& clue, const std::string& answer) {
  const std::string text = upper(clue);
  if (answer.size() >= 5 && text.find(answer) != std::string::npos) return true;
  std::string word;
  for (const char ch : text + " ") {
    if (ch >= 'A' && ch <= 'Z') {
      word += ch;
      continue;
    }
    if (ch == '\'') continue;
    if (word.size() >= 3 && (word == answer || stemOf(word) == stemOf(answer))) return true;
    // A longer word of the answer's own (INFO in "informally"), or a part of
    // it (SHELL of SEASHELLS).
    if (word.size() > answer.size() && word.starts_with(answer)) return true;
    if (word.size() >= 4 && answer.find(word) != std::string::npos) return true;
    word.clear();
  }
  return false;
}

TEST(Series, GivesAwayFindsTheAnswerAndItsForms) {
  EXPECT_TRUE(givesAway("A baked tomato", "TOMATO"));
  EXPECT_TRUE(givesAway("Tomatoes, e.g.", "TOMATO"));
  EXPECT_TRUE(givesAway("It's planted", "PLANTING"));
  EXPECT_TRUE(givesAway("Sunscreens", "SUNSCREEN"));
  EXPECT_TRUE(givesAway("Data, informally", "INFO"));
  EXPECT_TRUE(givesAway("Guitar amplifier, briefly", "AMP"));
  EXPECT_TRUE(givesAway("Shell collection", "SEASHELLS"));
  EXPECT_FALSE(givesAway("Smart and quick", "ART"));
  EXPECT_FALSE(givesAway("Possessive pronoun", "ITS"));
}

class SeriesPuzzle : public testing::TestWithParam<Week> {};

TEST_P(SeriesPuzzle, HasTheCreditsOfTheWeekly) {
  const Week& week = GetParam();
  const nlohmann::json document = readIpuz(week.number);
  ASSERT_TRUE(document.is_object()) << "puzzle-" << week.number << ".ipuz does not read as JSON";
  EXPECT_EQ(document["version"], "http://ipuz.org/v2");
  EXPECT_EQ(document["kind"][0], "http://ipuz.org/crossword#1");
  EXPECT_EQ(document["title"], "Puzzle #" + std::to_string(week.number));
  EXPECT_EQ(document["date"], week.date);
  // The weekly's credits, as on Puzzle #14's title screen.
  EXPECT_EQ(document["author"], "Edwina Clarabeau");
  EXPECT_EQ(document["publisher"], "Glenhollow Press");
  EXPECT_EQ(document["copyright"], "(C) 1995 Edwina Clarabeau, Glenhollow Press");
  EXPECT_FALSE(document["notes"].get<std::string>().empty()) << "no theme";
  // The program shows the date as the weekly prints it.
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->text().date, week.printed);
  EXPECT_EQ(made->text().notes, document["notes"]);
}

TEST_P(SeriesPuzzle, GridKeepsTheRulesOfTheSeries) {
  const Week& week = GetParam();
  const nlohmann::json document = readIpuz(week.number);
  ASSERT_TRUE(document.is_object());
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  const Puzzle& puzzle = *made;
  ASSERT_EQ(puzzle.width(), 13);
  ASSERT_EQ(puzzle.height(), 13);

  int blocks = 0;
  bool sameAsPuzzle14 = true;
  for (int r = 0; r < 13; ++r) {
    for (int c = 0; c < 13; ++c) {
      blocks += puzzle.isBlock(r, c);
      EXPECT_EQ(puzzle.isBlock(r, c), puzzle.isBlock(12 - r, 12 - c)) << "not symmetric at " << r << "," << c;
      sameAsPuzzle14 = sameAsPuzzle14 && puzzle.isBlock(r, c) == (puzzle14::kGridLayout[r][c] == 'X');
      // The file's own numbers are those of the grid.
      const auto& number = document["puzzle"][r][c];
      if (puzzle.isBlock(r, c)) {
        EXPECT_EQ(number, "#");
      } else {
        EXPECT_EQ(number, puzzle.numberAt(r, c)) << r << "," << c;
      }
    }
  }
  EXPECT_GE(blocks, 40);
  EXPECT_LE(blocks, 50);
  EXPECT_FALSE(sameAsPuzzle14);

  // Every white square is in an across and a down word of 3 or more letters.
  for (int cell = 1; cell <= puzzle.whiteSquares(); ++cell) {
    for (const Direction direction : {Direction::across, Direction::down}) {
      const int index = puzzle.wordIndexAt(direction, cell);
      ASSERT_GT(index, 0) << "square " << puzzle.rowOf(cell) << "," << puzzle.columnOf(cell);
      EXPECT_GE(puzzle.words(direction)[index - 1].length, 3);
    }
  }

  // All white squares are connected.
  std::set<int> reached = {1};
  std::vector<int> open = {1};
  while (!open.empty()) {
    const int cell = open.back();
    open.pop_back();
    const int r = puzzle.rowOf(cell), c = puzzle.columnOf(cell);
    for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int next = puzzle.cellAt(r + dr, c + dc);
      if (next != 0 && reached.insert(next).second) open.push_back(next);
    }
  }
  EXPECT_EQ(static_cast<int>(reached.size()), puzzle.whiteSquares());
}

TEST_P(SeriesPuzzle, AnswersAreWordsOnceEachWithTheThemeInPlace) {
  const Week& week = GetParam();
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  ASSERT_FALSE(wordList().empty()) << "the word list of Debian's wamerican is missing";
  const std::set<std::string> phrases = listed(VANTO14_SOURCE_DIR "/data/puzzles/phrases.txt");

  std::map<std::string, int> uses;
  for (const Direction direction : {Direction::across, Direction::down}) {
    for (const PuzzleWord& word : made->words(direction)) {
      const std::string answer = answerOf(*made, word.direction, word.number);
      ++uses[answer];
      EXPECT_TRUE(wordList().count(answer) || phrases.count(answer)) << answer << " is not a known word";
    }
  }
  for (const auto& [answer, count] : uses) EXPECT_EQ(count, 1) << answer << " is used " << count << " times";
  for (const std::string& entry : week.themeEntries) EXPECT_EQ(uses.count(entry), 1u) << entry;
}

TEST_P(SeriesPuzzle, EveryWordHasAClueThatFitsTheClueLine) {
  const Week& week = GetParam();
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  for (const Direction direction : {Direction::across, Direction::down}) {
    const auto& words = made->words(direction);
    ASSERT_EQ(made->clues(direction).size(), words.size());
    for (const PuzzleWord& word : words) {
      const std::string& text = made->clue(direction, word.number);
      const std::string answer = answerOf(*made, word.direction, word.number);
      std::string trace = std::to_string(word.number);
      trace += direction == Direction::across ? " across " : " down ";
      trace += answer;
      trace += ": ";
      trace += text;
      SCOPED_TRACE(trace);
      EXPECT_GE(text.size(), 3u);
      EXPECT_LE(text.size(), 32u);
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; }));
      EXPECT_FALSE(givesAway(text, answer));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Weeks, SeriesPuzzle, testing::ValuesIn(kSeries), [](const testing::TestParamInfo<Week>& week) {
  return "Puzzle" + std::to_string(week.param.number);
});

// Across the series the words of Puzzle #14 come back only a few times.
TEST(Series, ReusesFewAnswersOfPuzzle14) {
  const std::set<std::string> puzzle14 = listed(VANTO14_SOURCE_DIR "/tools/filler/puzzle-14-answers.txt");
  ASSERT_EQ(puzzle14.size(), 58u);
  int reused = 0;
  for (const Week& week : kSeries) {
    const std::optional<Puzzle> made = puzzleOf(week.number);
    ASSERT_TRUE(made) << week.number;
    for (const Direction direction : {Direction::across, Direction::down}) {
      for (const PuzzleWord& word : made->words(direction))
        reused += static_cast<int>(puzzle14.count(answerOf(*made, word.direction, word.number)));
    }
  }
  EXPECT_LE(reused, 6);
}

}  // namespace
}  // namespace vanto
