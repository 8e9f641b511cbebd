// The puzzles of the series shipped in data/puzzles: each file against the
// rules a puzzle of the weekly keeps, as its editor holds it to them (its
// grid, its words, its clues, its credits and its date), and the weeks
// against each other (no answer comes back). The puzzle is what the program's
// own reader makes of the file; the file's JSON is read too, for what the
// reader does not keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

// Each week's date and theme entries. Father's Day 1995 fell on Sunday, June
// 18: Dad's puzzle runs on the Monday before it.
const std::vector<Week> kSeries = {
    {15, "05/22/1995", "May 22, 1995", {"TOMATOES", "RADISHES", "SEEDLINGS"}},
    {16, "05/29/1995", "May 29, 1995", {"SANDWICH", "LEMONADE", "WATERMELONS"}},
    {17, "06/05/1995", "June 5, 1995", {"SEASHELLS", "SUNSCREEN", "SANDPIPER"}},
    {18, "06/19/1995", "June 19, 1995", {"CONFETTI", "RECEPTION", "MARRIAGE"}},
    {19, "06/12/1995", "June 12, 1995", {"NECKTIES", "BARBECUE", "RECLINERS"}},
    {20, "06/26/1995", "June 26, 1995", {"CAMPFIRE", "LANTERNS", "STARLIGHT"}},
    {21, "07/03/1995", "July 3, 1995", {"SPARKLER", "FLAGPOLE", "FIREWORKS"}},
    {22, "07/10/1995", "July 10, 1995", {"BALLPARK", "PITCHERS", "SHORTSTOP"}},
    {23, "07/17/1995", "July 17, 1995", {"CHOCOLATE", "MILKSHAKE", "SPRINKLES"}},
    {24, "07/24/1995", "July 24, 1995", {"FLIPPERS", "LIFEGUARD", "SWIMSUIT"}},
    {25, "07/31/1995", "July 31, 1995", {"CHERRIES", "BLUEBERRY", "APRICOTS"}},
    {26, "08/07/1995", "August 7, 1995", {"SUITCASE", "POSTCARDS", "SOUVENIR"}},
};

// Crosswordese a grid holds all the same, each with why nothing else fitted.
struct Allowance {
  int number;
  const char* word;
  const char* reason;
};
const std::vector<Allowance> kCrosswordeseAllowed = {
    {16, "AVER", "between SANDWICH and WATERMELONS: every refill of that corner kept it or worse"},
    {18, "OVA", "beside MARRIAGE's start: every refill of that corner came back empty or worse"},
    {22, "AHA", "under SHORTSTOP's end: the refills of its corner gave AHA, CHI and IDS or worse"},
    {22, "CHI", "in AHA's corner, which filled no cleaner"},
    {22, "IDS", "in AHA's corner, which filled no cleaner"},
    {23, "ROE", "under MILKSHAKE's end: the refills of its corner kept ROE or worse"},
    {25, "UREA", "between CHERRIES and the top row's MUTE and SERER, which no refill could change"},
    {25, "EKES", "beside APRICOTS' end, in a corner every refill of which came back empty"},
};

bool allowedIn(int number, const std::string& word) {
  return std::any_of(kCrosswordeseAllowed.begin(), kCrosswordeseAllowed.end(),
                     [&](const Allowance& a) { return a.number == number && a.word == word; });
}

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

// Every answer of a puzzle, across then down.
std::vector<std::string> answersOf(const Puzzle& puzzle) {
  std::vector<std::string> answers;
  for (const Direction direction : {Direction::across, Direction::down}) {
    for (const PuzzleWord& word : puzzle.words(direction)) answers.push_back(answerOf(puzzle, direction, word.number));
  }
  return answers;
}

std::string listPath(const char* name) { return std::string(VANTO14_SOURCE_DIR) + "/data/puzzles/" + name; }

// The words of a clue in capitals, apostrophes dropped ("Dad's" is DADS).
std::vector<std::string> clueWords(const std::string& clue) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : upper(clue) + " ") {
    if (ch >= 'A' && ch <= 'Z') {
      word += ch;
    } else if (ch != '\'' && !word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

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
  // About 30 blocks is a 13x13 daily's count: no more than 40 here.
  EXPECT_GE(blocks, 28);
  EXPECT_LE(blocks, 40);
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

// Words that say nothing of their own, and may come in two clues of a grid.
const std::set<std::string> kCommonClueWords = {"THAT",  "THIS", "WITH",  "FROM",  "INTO",  "ONTO",    "WHAT", "WHEN",
                                                "THEY",  "THEM", "THEIR", "THERE", "THESE", "THOSE",   "SOME", "LIKE",
                                                "OVER",  "UPON", "EACH",  "BEEN",  "HAVE",  "WERE",    "WILL", "YOUR",
                                                "ABOUT", "JUST", "ALSO",  "THAN",  "THEN",  "BRIEFLY", "SHORT"};

TEST_P(SeriesPuzzle, FillIsCleanAndFewOfItsWordsAreThreeLetters) {
  const Week& week = GetParam();
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  const std::vector<std::string> answers = answersOf(*made);
  const std::set<std::string> never = listed(listPath("never.txt"));
  const std::set<std::string> crosswordese = listed(listPath("crosswordese.txt"));
  ASSERT_TRUE(never.count("SUICIDE") && never.count("SNIPER"));
  ASSERT_TRUE(crosswordese.count("AGUE") && crosswordese.count("ERE"));
  for (const std::string& answer : answers) {
    EXPECT_FALSE(never.count(answer)) << answer << " is never used";
    EXPECT_TRUE(!crosswordese.count(answer) || allowedIn(week.number, answer)) << answer << " is crosswordese";
  }
  for (const Allowance& allowance : kCrosswordeseAllowed) {
    if (allowance.number == week.number) {
      EXPECT_NE(std::find(answers.begin(), answers.end(), allowance.word), answers.end()) << allowance.word;
    }
  }
  const auto threes = std::count_if(answers.begin(), answers.end(), [](const std::string& a) { return a.size() == 3; });
  EXPECT_LE(3 * threes, static_cast<long>(answers.size())) << threes << " of " << answers.size();
}

TEST_P(SeriesPuzzle, ThemeEntriesAreTheLongestAcrossAnswers) {
  const Week& week = GetParam();
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  std::size_t shortestEntry = 99;
  for (const std::string& entry : week.themeEntries) shortestEntry = std::min(shortestEntry, entry.size());
  for (const PuzzleWord& word : made->words(Direction::across)) {
    const std::string answer = answerOf(*made, Direction::across, word.number);
    const bool themed =
        std::find(week.themeEntries.begin(), week.themeEntries.end(), answer) != week.themeEntries.end();
    if (!themed) {
      EXPECT_LT(answer.size(), shortestEntry) << answer << " is as long as a theme entry";
    }
  }
}

// No word of four letters or more (but the common ones) in two clues of a
// grid, and no answer of the grid, or a form of it, in any clue.
TEST_P(SeriesPuzzle, CluesRepeatNoWordAndHoldNoAnswerOfTheGrid) {
  const Week& week = GetParam();
  const std::optional<Puzzle> made = puzzleOf(week.number);
  ASSERT_TRUE(made);
  std::map<std::string, std::string> answerStems;
  for (const std::string& answer : answersOf(*made)) answerStems[stemOf(answer)] = answer;
  std::map<std::string, std::string> seen;  // stem -> the clue it came in first
  for (const Direction direction : {Direction::across, Direction::down}) {
    for (const PuzzleWord& word : made->words(direction)) {
      const std::string& clue = made->clue(direction, word.number);
      const std::string answer = answerOf(*made, direction, word.number);
      std::set<std::string> own;
      for (const std::string& w : clueWords(clue)) {
        const std::string key = stemOf(w);
        const auto held = answerStems.find(key);
        if (w.size() >= 3 && held != answerStems.end()) {
          EXPECT_EQ(held->second, answer) << "\"" << clue << "\" holds " << held->second << ", an answer of the grid";
        }
        if (w.size() < 4 || kCommonClueWords.count(w) || !own.insert(key).second) continue;
        const auto [first, isNew] = seen.emplace(key, clue);
        EXPECT_TRUE(isNew) << "\"" << clue << "\" and \"" << first->second << "\" share " << w;
      }
    }
  }
}

// An answer and its forms by an ending (OWE, OWED).
std::set<std::string> formsOf(const std::string& answer) {
  std::set<std::string> forms = {answer};
  for (const std::string ending : {"S", "ES", "D", "ED", "ER", "ING"}) {
    forms.insert(answer + ending);
    if (answer.size() >= ending.size() + 3 && answer.ends_with(ending))
      forms.insert(answer.substr(0, answer.size() - ending.size()));
  }
  return forms;
}

// Each answer of the series with the weeks that hold it, Puzzle #14 (the
// built-in puzzle) too.
std::map<std::string, std::set<int>> weeksOfAnswers() {
  std::map<std::string, std::set<int>> weeks;
  for (const std::string& answer : answersOf(builtInPuzzle())) weeks[answer].insert(14);
  for (const Week& week : kSeries) {
    const std::optional<Puzzle> made = puzzleOf(week.number);
    if (!made) continue;
    for (const std::string& answer : answersOf(*made)) weeks[answer].insert(week.number);
  }
  return weeks;
}

// The answers the list of used answers lets come back ("allow WORD").
std::set<std::string> allowedRepeats() {
  std::set<std::string> allowed;
  std::ifstream file(listPath("used-answers.txt"));
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string first, word;
    if (fields >> first >> word && first == "allow") allowed.insert(upper(word));
  }
  return allowed;
}

TEST(Series, NoAnswerComesBackInAnotherWeek) {
  const std::map<std::string, std::set<int>> weeks = weeksOfAnswers();
  const std::set<std::string> allowed = allowedRepeats();
  for (const auto& [answer, held] : weeks) {
    if (allowed.count(answer)) continue;
    EXPECT_EQ(held.size(), 1u) << answer << " is in " << held.size() << " weeks";
    for (const std::string& form : formsOf(answer)) {
      const auto other = weeks.find(form);
      if (form == answer || other == weeks.end() || allowed.count(form)) continue;
      EXPECT_EQ(other->second, held) << answer << " and " << form << " are in different weeks";
    }
  }
}

// The filler leaves out the answers of the list of used answers, and Puzzle
// #14's of its own list: both must be the puzzles' own.
TEST(Series, ListsOfUsedAnswersAreThePuzzles) {
  const std::map<std::string, std::set<int>> weeks = weeksOfAnswers();
  std::map<std::string, std::set<int>> listedWeeks;
  std::ifstream file(listPath("used-answers.txt"));
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string word;
    if (!(fields >> word) || word == "allow") continue;
    for (int number = 0; fields >> number;) listedWeeks[word].insert(number);
  }
  EXPECT_EQ(listedWeeks, weeks);
  std::set<std::string> puzzle14;
  for (const auto& [answer, held] : weeks) {
    if (held.count(14)) puzzle14.insert(answer);
  }
  EXPECT_EQ(listed(VANTO14_SOURCE_DIR "/tools/filler/puzzle-14-answers.txt"), puzzle14);
}

// Puzzle #14 is of Monday, May 15, 1995; each week after it is the next Monday.
TEST(Series, WeeksRunOnMondaysInOrder) {
  using namespace std::chrono;
  EXPECT_EQ(builtInPuzzle().text().date, "May 15, 1995");
  std::vector<Week> byNumber = kSeries;
  std::sort(byNumber.begin(), byNumber.end(), [](const Week& a, const Week& b) { return a.number < b.number; });
  sys_days expected = sys_days{year{1995} / May / 15};
  int number = 14;
  for (const Week& week : byNumber) {
    const auto gap = week.number - number;
    expected += days{7 * gap};
    number = week.number;
    EXPECT_EQ(gap, 1) << "no Puzzle #" << number - 1;
    const std::string date = week.date;
    const sys_days given{year{std::stoi(date.substr(6))} / month{static_cast<unsigned>(std::stoi(date.substr(0, 2)))} /
                         day{static_cast<unsigned>(std::stoi(date.substr(3, 2)))}};
    EXPECT_EQ(weekday{given}, Monday) << week.date;
    if (week.number != 18 && week.number != 19) {
      EXPECT_EQ(given, expected) << week.date;
    }
  }
}

// Father's Day 1995 was Sunday, June 18: Dad's week (#19) runs the Monday
// before, the wedding week (#18) the Monday after.
TEST(Series, DadsPuzzleRunsBeforeFathersDay) {
  EXPECT_EQ(readIpuz(19)["date"], "06/12/1995");
  EXPECT_EQ(readIpuz(18)["date"], "06/19/1995");
}

}  // namespace
}  // namespace vanto
