// Each screen's words are sentences that read well aloud: numbers as digits,
// letters one by one, an empty square as "blank".
#include "flow/screen_description.h"

#include <string_view>
#include <vector>

#include "flow/closing_screen.h"
#include "flow/help_screen.h"
#include "flow/tool_keys.h"
#include "puzzle/clue_book.h"
#include "puzzle/credits.h"

namespace vanto {
namespace {

using Way = Direction;

// The squares of a word, in reading order.
std::vector<CellIndex> wordCells(const Puzzle& puzzle, const PuzzleWord& word) {
  std::vector<CellIndex> cells;
  // An across word keeps its row and steps the column, a down word the reverse: a down word of 3
  // from row 2, column 5 gives the cells at (2,5), (3,5) and (4,5).
  for (int k = 0; k < word.length; ++k) {
    const bool across = word.direction == Direction::across;
    cells.push_back(puzzle.cellAt(word.row + (across ? 0 : k), word.column + (across ? k : 0)));
  }
  return cells;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces returns here, since substr would throw with npos as its
  // start. For "  ab " first is 2 and the last letter stands at 3, so 2 characters are kept.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

// One direction's word with its clue, as clueOf finds it. The text and word pointers are borrowed
// from the program's clue book and puzzle, so a WordClue must not outlive them. The way is filled
// in even without a word, because describeClue still names the direction.
struct WordClue {
  Way way;
  ClueIndex index;
  int number;
  const std::string* text;
  const PuzzleWord* word;  // null: no word
};

// A clue as its file names it: its label, or its number.
std::string clueName(const Program& program, Way way, int number) {
  // The bare number stands in when no clue of this direction has both that number and a label.
  for (const PuzzleClue& clue : program.puzzle.clues(way))
    if (clue.number == number && !clue.label.empty()) return clue.label;
  return std::to_string(number);
}

WordClue clueOf(const Program& program, Way way, ClueIndex index) {
  const std::vector<PuzzleWord>& words = program.puzzle.words(way);
  const std::vector<std::string>& texts =
      way == Way::across ? program.clueBook.acrossClues : program.clueBook.downClues;
  // The index counts from 1. It reads texts directly but words one lower, so index 3 takes
  // texts[3] and words[2]. Index 0, or one past the end of either list, gives the empty WordClue
  // that hasWord turns down.
  const bool shown = index >= 1 && index <= static_cast<int>(words.size()) && index < static_cast<int>(texts.size());
  if (!shown) return {way, 0, 0, nullptr, nullptr};
  return {way, index, words[index - 1].number, &texts[index], &words[index - 1]};
}

WordClue acrossClue(const Program& program) { return clueOf(program, Way::across, program.state.acrossIndex); }
WordClue downClue(const Program& program) { return clueOf(program, Way::down, program.state.downIndex); }

bool hasWord(const WordClue& clue) { return clue.word != nullptr; }
std::string_view wayName(Way way) { return way == Way::across ? "across" : "down"; }

// "5 across: Clue text. 4 letters: H, blank, blank, T."
std::string describeClue(const Program& program, const WordClue& clue) {
  if (!hasWord(clue)) return "No " + std::string(wayName(clue.way)) + " word.";
  std::vector<std::string> letters;
  // Each square adds one part, so a square with several letters still counts once in the number
  // spoken below.
  for (const CellIndex cell : wordCells(program.puzzle, *clue.word)) {
    const CellEntry& entry = program.state.cellEntries[cell];
    letters.push_back(entry.empty() ? "blank" : std::string(entry.text()));
  }
  // The puzzle's own text, UTF-8, rather than the code page 437 text the clue lines print.
  const std::string& text = program.puzzle.clue(clue.way, clue.number);
  return clueName(program, clue.way, clue.number) + " " + std::string(wayName(clue.way)) + ": " +
         trimmed(text.empty() ? *clue.text : text) + ". " + std::to_string(letters.size()) +
         " letters: " + joined(letters, ", ") + ".";
}

// "5 across is HEAT."
std::string solutionOf(const Program& program, const WordClue& clue) {
  // The result is empty when there is nothing to tell. Otherwise the sentence brings its own
  // leading space, so describeScreen can append across and down without a gap for a missing one.
  if (!hasWord(clue)) return {};
  if (program.puzzle.solutionLocked()) return {};
  std::string word;
  for (const CellIndex cell : wordCells(program.puzzle, *clue.word))
    word += program.puzzle.square(program.puzzle.rowOf(cell), program.puzzle.columnOf(cell)).solution;
  return " " + clueName(program, clue.way, clue.number) + " " + std::string(wayName(clue.way)) + " is " + word + ".";
}

std::string describeTitle(const Puzzle& puzzle, const Look& look) {
  const PuzzleWords& words = puzzle.text();
  const bool series = look.titleName == TitleName::seriesIssue;
  // The series form already holds the date, so the date is added below only to the other forms. An
  // untitled, undated puzzle of 15 by 15 starts "A crossword, 15 by 15 squares".
  std::string name = series ? std::string(kBrandName) + " Crossword, " + words.title + " of " + words.date
                     : words.title.empty() ? std::string("A crossword")
                                           : words.title;
  if (!series && !words.date.empty()) name += ", " + words.date;
  name += ", " + std::to_string(puzzle.width()) + " by " + std::to_string(puzzle.height()) + " squares";
  if (hasBars(puzzle)) name += ", a barred grid";
  if (puzzle.diagramless()) name += ". Diagramless: the blocks are shown";
  return name + ". Press any key to play, or Escape to leave.";
}

// The notice's lines as sentences; a line of small letters alone ("by")
// runs on into its neighbours.
std::string describeClosingNotice(const Program& program) {
  std::string words = "The game has ended";
  bool runOn = false;
  for (const std::string& line : closingNoticeLines(program.puzzle)) {
    std::string text;
    for (const char c : trimmed(line)) {
      // A run of spaces inside the line shrinks to one: a space is dropped when the text already
      // ends in one.
      if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    }
    if (text.empty()) continue;
    // Small means a to z only, so a space, digit or capital makes an ordinary line. The lines
    // "Made", "by" and "Us" come out as ". Made by Us", because runOn carries the joining over to
    // the line after.
    const bool small = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
    words += (small || runOn) ? " " : ". ";
    words += text;
    runOn = small;
  }
  return words + ".";
}

// The help's lines read out: "F2, check the square."
std::string describeHelp(const Program& program) {
  std::string words = "The keys of the game.";
  const auto say = [&words](std::string_view key, std::string_view what) {
    std::string line(what);
    // A closing star marks a key that needs the solver keys: "Undo *" is read as "Undo, with the
    // solver keys on".
    if (!line.empty() && line.back() == '*')
      line = trimmed(line.substr(0, line.size() - 1)) + ", with the solver keys on";
    words += " " + std::string(key) + ": " + line + ".";
  };
  for (const HelpLine& line : playHelpLines(program)) say(line.key, line.words);
  for (const ToolKey& row : toolKeys()) say(row.key, row.help);
  return words + " Press any key to go back.";
}

std::string describeClueList(const Program& program) {
  const WordClue clue = clueOf(program, program.tools.listedDirection, program.tools.listedIndex);
  return "The clue list. " + describeClue(program, clue) +
         " Up and Down choose a clue, Enter goes to it, Escape goes back.";
}

}  // namespace

std::string describeCursorSquare(const Program& program) {
  const GameState& state = program.state;
  const CellIndex cell = state.cursorCell;
  // White squares are numbered from 1 to whiteSquares. Any other cell gives an empty text before
  // cellEntries is read with it.
  if (cell < 1 || cell > program.puzzle.whiteSquares()) return {};
  const CellEntry& entry = state.cellEntries[cell];
  // Rows and columns are held from 0 and spoken from 1, so row 0 is read as "Row 1".
  return "Row " + std::to_string(program.puzzle.rowOf(cell) + 1) + ", column " +
         std::to_string(program.puzzle.columnOf(cell) + 1) + ", " +
         (entry.empty() ? std::string("empty") : std::string(entry.text())) + ". " +
         describeClue(program, acrossClue(program)) + " " + describeClue(program, downClue(program));
}

std::string describeScreen(const Program& program) {
  switch (program.showing) {
    case Showing::title: return describeTitle(program.puzzle, program.look);
    case Showing::play: return describeCursorSquare(program);
    case Showing::solution:
      // solutionOf is silent for a locked puzzle, so without this branch the player would hear
      // that a solution is shown and then no words.
      if (program.puzzle.solutionLocked())
        return "The solution is locked: the file keeps it scrambled. Press any key to go back to the grid.";
      return "The solution is shown beside the grid." + solutionOf(program, acrossClue(program)) +
             solutionOf(program, downClue(program)) + " Press any key to go back to the grid.";
    case Showing::continuePrompt:
      return "A saved game is on the grid. Want to continue it? Press C to continue, or R to renew on an empty "
             "grid. " +
             describeCursorSquare(program);
    case Showing::savePrompt: return "Want to save? Press Y to save the game, or N to end without saving.";
    case Showing::saveFailed: return "Could not save the game! Press any key.";
    case Showing::closingNotice: return describeClosingNotice(program);
    case Showing::help: return describeHelp(program);
    case Showing::clueList: return describeClueList(program);
    case Showing::toolNotice: return program.tools.noticeWords + " " + describeCursorSquare(program);
    case Showing::celebration: return program.tools.noticeWords;
  }
  return {};
}

}  // namespace vanto
