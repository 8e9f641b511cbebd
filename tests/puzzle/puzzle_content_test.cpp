// The puzzle's content: the solution against the grid, the answers cut from
// it against the word list, and the clue texts against their rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzle/clue_book.h"
#include "puzzle/grid_layout.h"
#include "puzzle/solution.h"
#include "support/built_in_grid.h"

namespace vanto {
namespace {

using namespace vanto::testing;  // Puzzle #14's grid by CellIndex

// The byte 0xDB, the same one the expected row below spells as \xDB. The cast is needed because
// 219 does not fit a signed char.
constexpr char kFullBlock = static_cast<char>(219);

// The answer of the word that begins at `start`, read from solutionLetter.
std::string answerFrom(CellIndex start, int dRow, int dColumn) {
  std::string answer;
  // The bounds are tested before isBlack, so a word that runs to the edge never asks about a
  // square outside the grid. The start must be a numbered cell and one of the steps must be 1, or
  // the walk would not move. From cell 1 with steps 0, 1 it collects M, A, M, A and stops at the
  // black square.
  for (int r = rowOf(start), c = columnOf(start); r < puzzle14::kGridSize && c < puzzle14::kGridSize && !isBlack(r, c);
       r += dRow, c += dColumn) {
    answer += solutionLetter(cellAt(r, c));
  }
  return answer;
}

// Both arrays are indexed by ClueIndex like the clue tables, so slot 0 stays an empty string and
// loops begin at 1.
struct Answers {
  std::array<std::string, puzzle14::kCluesPerDirection + 1> across;
  std::array<std::string, puzzle14::kCluesPerDirection + 1> down;
};

Answers allAnswers() {
  Answers answers;
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
    answers.across[i] = answerFrom(kAcrossWordStarts[i], 0, 1);
    answers.down[i] = answerFrom(kDownWordStarts[i], 1, 0);
  }
  return answers;
}

// Changes ASCII letters only; digits, apostrophes and the bytes of accented letters pass through
// as they are.
std::string upper(std::string word) {
  for (char& letter : word) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return word;
}

std::set<std::string> wordsOf(const std::string& path) {
  std::set<std::string> words;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // Everything from '#' on is a remark. Without a '#', find gives npos and substr keeps the
    // whole line.
    line = line.substr(0, line.find('#'));
    // Spaces go from inside the line too, so an entry of two words is stored as one run of
    // letters, the way a grid would hold it. A file that cannot be opened yields an empty set,
    // which the caller has to check.
    line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    if (!line.empty()) words.insert(upper(line));
  }
  return words;
}

TEST(Solution, RowsPrintTheGridWithItsLetters) {
  const auto rows = puzzle14::solutionRows();
  EXPECT_EQ(rows[0], " \xDB\xDB\xDB M A M A \xDB K I S S \xDB\xDB\xDB ");
  for (int r = 0; r < puzzle14::kGridSize; ++r) {
    const std::string& row = rows[r];
    // One margin character, then 13 squares each followed by one character: 1 + 13 * 2 = 27.
    // Square c stands at 1 + 2c and the gap after it at 2 + 2c; the last one is the right margin.
    ASSERT_EQ(row.size(), 27u) << r;
    EXPECT_EQ(row.front(), ' ');
    EXPECT_EQ(row.back(), ' ');
    for (int c = 0; c < puzzle14::kGridSize; ++c) {
      const char square = row[1 + 2 * c];
      if (isBlack(r, c)) {
        EXPECT_EQ(square, kFullBlock) << r << "," << c;
      } else {
        EXPECT_TRUE(square >= 'A' && square <= 'Z') << r << "," << c;
        EXPECT_EQ(solutionLetter(cellAt(r, c)), square) << r << "," << c;
      }
    }
    for (int c = 0; c + 1 < puzzle14::kGridSize; ++c) {
      // Only the two black squares in each corner of the grid are printed joined, by filling the
      // gap between columns 0 and 1 and between 11 and 12. Black neighbours elsewhere keep a space
      // between them.
      const bool joinedCorner = (r == 0 || r == 12) && (c == 0 || c == 11);
      EXPECT_EQ(row[2 + 2 * c], joinedCorner ? kFullBlock : ' ') << r << "," << c;
    }
  }
}

TEST(Solution, AnswersHaveTheirWordLengthsAndTheFixedOnesHold) {
  const Answers answers = allAnswers();
  // Word lengths are counted a second way here: each white square adds one to the word it says it
  // belongs to. Cells 1 to 4 give across word 1 a count of 4, which must match the size of "MAMA"
  // as walked from its start.
  std::array<std::size_t, puzzle14::kCluesPerDirection + 1> acrossSquares{}, downSquares{};
  for (CellIndex cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    ++acrossSquares[acrossIndexOf(cell)];
    ++downSquares[downIndexOf(cell)];
  }
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
    EXPECT_EQ(answers.across[i].size(), acrossSquares[i]) << "across " << i;
    EXPECT_EQ(answers.down[i].size(), downSquares[i]) << "down " << i;
  }
  EXPECT_EQ(answers.across[1], "MAMA");
  EXPECT_EQ(answers.across[2], "KISS");
  EXPECT_EQ(answers.across[29], "TEAC");
  EXPECT_EQ(answers.down[29], "TRA");
}

TEST(Solution, AnswersAreRealWordsUsedOnce) {
  const std::set<std::string> dictionary = wordsOf("/usr/share/dict/american-english");
  // With an empty list nearly every answer would fail below, so a missing file stops the test here
  // with its real cause.
  ASSERT_FALSE(dictionary.empty()) << "the word list of Debian's wamerican is missing";
  const std::set<std::string> allowed = wordsOf(VANTO14_SOURCE_DIR "/tests/puzzle/allowed_words.txt");
  ASSERT_FALSE(allowed.empty());

  const Answers answers = allAnswers();
  std::map<std::string, int> uses;
  // One map counts both directions, so a word used once across and once down comes to 2 and fails.
  for (const auto* list : {&answers.across, &answers.down}) {
    for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
      const std::string& answer = (*list)[i];
      ++uses[answer];
      EXPECT_TRUE(dictionary.count(answer) || allowed.count(answer)) << answer << " is not a known word";
    }
  }
  for (const auto& [answer, count] : uses) EXPECT_EQ(count, 1) << answer << " is used " << count << " times";
}

// Only these marks print well in the clue lines' font and read as a clue.
bool isClueCharacter(char ch) {
  // The double quote is allowed here because joined clues contain it; the stored pieces are
  // checked separately to hold none.
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
         std::string_view(" '()+-.=?\"").find(ch) != std::string_view::npos;
}

TEST(ClueTexts, ObeyTheRulesOfTheClueLines) {
  ClueBook book{builtInPuzzle()};
  fillClueBook(book);
  const struct {
    // The members stored and joined are references into the clue tables and the book, so the book
    // has to outlive this array. The set quoted names the clues that carry a quotation, and
    // longest is the exact length of the longest clue: editing a clue can require changing either.
    const char* name;
    const std::array<puzzle14::ClueText, puzzle14::kCluesPerDirection + 1>& stored;
    const std::vector<std::string>& joined;
    std::set<ClueIndex> quoted;
    std::size_t longest;
  } directions[] = {
      {"across", puzzle14::kAcrossClueTexts, book.acrossClues, {29}, 32},
      {"down", puzzle14::kDownClueTexts, book.downClues, {12, 25}, 31},
  };
  for (const auto& direction : directions) {
    std::size_t longest = 0;
    for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
      const puzzle14::ClueText& stored = direction.stored[i];
      const std::string& text = direction.joined[i];
      SCOPED_TRACE(std::string(direction.name) + " " + std::to_string(i) + ": " + text);
      EXPECT_GE(text.size(), 4u);
      EXPECT_LE(text.size(), 32u);
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), isClueCharacter));
      longest = std::max(longest, text.size());

      const bool quoted = direction.quoted.count(i) > 0;
      EXPECT_EQ(stored.quoted, quoted);
      // The pieces hold no quotation marks themselves, so the two in a joined text come from the
      // joining. A mark typed into a piece would break this count as well as the piece check
      // below.
      EXPECT_EQ(std::count(text.begin(), text.end(), '"'), quoted ? 2 : 0);
      if (quoted) {
        EXPECT_FALSE(stored.fragment.empty());
      }
      for (const std::string_view piece : {stored.lead, stored.fragment, stored.trail}) {
        EXPECT_EQ(piece.find('"'), std::string_view::npos);
      }
    }
    EXPECT_EQ(longest, direction.longest) << direction.name;
  }
  EXPECT_EQ(book.acrossClues[2], "A meeting of lips");
  EXPECT_EQ(book.acrossClues[29], "? + \"her\" = educator");
  // The trailing space belongs to the clue and must survive the joining.
  EXPECT_EQ(book.downClues[29], "?-la-la ");
}

// A clue word that is the answer, or the answer but for a plural or
// possessive S, gives the answer away ("Belonging to it" for ITS).
bool givesAway(const std::string& clue, const std::string& answer) {
  std::string word;
  // The added space ends the last word, so it is compared inside the loop like the others.
  for (const char ch : clue + " ") {
    // Skipping the apostrophe instead of ending the word turns "It's" into ITS; otherwise it would
    // be split into IT and S.
    if (ch == '\'') continue;
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
      word += ch;
      continue;
    }
    word = upper(word);
    // Three matches count: the word itself, the word plus S ("it" for ITS), and the answer plus S
    // ("oaks" for OAK).
    if (!word.empty() && (word == answer || word + "S" == answer || word == answer + "S")) return true;
    word.clear();
  }
  return false;
}

TEST(ClueTexts, NoClueGivesItsAnswerAway) {
  ClueBook book{builtInPuzzle()};
  fillClueBook(book);
  const Answers answers = allAnswers();
  for (ClueIndex i = 1; i <= puzzle14::kCluesPerDirection; ++i) {
    EXPECT_FALSE(givesAway(book.acrossClues[i], answers.across[i])) << book.acrossClues[i] << ": " << answers.across[i];
    EXPECT_FALSE(givesAway(book.downClues[i], answers.down[i])) << book.downClues[i] << ": " << answers.down[i];
  }
  // The helper is tried on known clues too, since one that always returned false would pass the
  // loop above.
  EXPECT_TRUE(givesAway("Belonging to it", "ITS"));
  EXPECT_TRUE(givesAway("It's here", "ITS"));
  EXPECT_FALSE(givesAway("Possessive pronoun", "ITS"));
}

}  // namespace
}  // namespace vanto
