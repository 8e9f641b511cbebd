/*
 * Shows the puzzle's clues as pages over the grid area, lets a key or a press pick one, then puts
 * the screen back and moves to the picked word. showClueList runs the loop: it draws the page,
 * waits for a key, and then changes the chosen position or leaves. The page is worked out from
 * that position both when drawing and when reading a press, so there is no separate page number to
 * keep in step.
 */
#include "flow/clue_list.h"

#include <algorithm>

#include "flow/screen_keep.h"
#include "flow/tool_keys.h"
#include "flow/tools.h"
#include "platform/palette.h"
#include "platform/text_rows.h"

namespace vanto {
namespace {

constexpr int kTopRow = 5;
constexpr int kFirstClueRow = 7;
constexpr int kColumn = 3;
constexpr std::size_t kPlaces = 76;
constexpr Rect kGridArea = {0, 59, kScreenWidth - 1, kScreenHeight - 1};
constexpr int kRowHeight = 16;

constexpr KeyCode kClueListKey = KeyCode::scanCode(63);  // F5
constexpr KeyCode kEnterKey = KeyCode::character(std::uint8_t{13});
constexpr KeyCode kPageUpKey = KeyCode::scanCode(73);
constexpr KeyCode kPageDownKey = KeyCode::scanCode(81);

// Cuts as well as fills: a text longer than its places loses its end.
std::string padded(std::string text, std::size_t places) {
  text.resize(places, ' ');
  return text;
}

// word.index counts from 1 and is used here as it stands, while clueListLine takes 1 off it for
// the puzzle's words. An index past the end gives kNone, which is static so that the returned
// reference outlives the call.
const std::string& clueText(const Program& program, WordRef word) {
  const std::vector<std::string>& texts =
      word.direction == Direction::across ? program.clueBook.acrossClues : program.clueBook.downClues;
  static const std::string kNone;
  return word.index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(word.index)] : kNone;
}

// The result is never empty, which lets drawPage take its first character as a mark.
std::string headingOf(const Program& program, Direction direction) {
  const std::string& name = program.puzzle.listName(direction);
  if (!name.empty()) return name;
  return direction == Direction::across ? "Across" : "Down";
}

void drawPage(Program& program, const std::vector<WordRef>& order, int chosen) {
  Screen& screen = program.console.screen;
  // Filled again on each call, so a short last page keeps no rows of the page before.
  screen.surface.frame().fill(kGridArea, static_cast<std::uint8_t>(number(Colour::green)));
  const int page = chosen / kCluesPerPage;
  // Rounds up: 45 clues give (45 + 19) / 20 = 3 pages, 40 give 2.
  const int pages = (static_cast<int>(order.size()) + kCluesPerPage - 1) / kCluesPerPage;
  const std::string title = "The Clues, " + headingOf(program, order[static_cast<std::size_t>(chosen)].direction) +
                            "    Page " + std::to_string(page + 1) + " of " + std::to_string(pages);
  printRow(screen.text, {kTopRow, kColumn, {{{padded(title, kPlaces), Colour::yellow}}}});
  for (int k = 0; k < kCluesPerPage; ++k) {
    const int at = page * kCluesPerPage + k;
    const int row = kFirstClueRow + k;
    if (at >= static_cast<int>(order.size())) break;
    const WordRef word = order[static_cast<std::size_t>(at)];
    const bool current = at == chosen;
    // Compared with the clue before it in the whole order, not on the page, so a page that begins
    // partway through a direction has no letter on its top row.
    const bool first = at == 0 || order[static_cast<std::size_t>(at - 1)].direction != word.direction;
    const std::string mark = current ? "> "
                             : first ? std::string(1, headingOf(program, word.direction)[0]) + " "
                                     : "  ";
    printRow(screen.text,
             {row,
              kColumn,
              {{{mark, Colour::red},
                {padded(clueListLine(program, word), kPlaces - 2), current ? Colour::white : Colour::lightGrey}}}});
  }
  printRow(screen.text, {kFirstClueRow + kCluesPerPage + 1,
                         kColumn,
                         {{{padded("Up/Down: a clue   Enter: go there   F5 or Esc: back", kPlaces), Colour::red}}}});
}

// The clue of a row of the list's screen that a press fell on; -1 for none.
int clueAtPress(PointerPress where, int chosen, int clues) {
  // Text rows count from 1: y 96 gives 96 / 16 + 1 - 7 = 0, the first clue, and y 95 gives -1. The
  // press's column is not looked at.
  const int row = where.y / kRowHeight + 1 - kFirstClueRow;
  if (row < 0 || row >= kCluesPerPage) return -1;
  // Dividing first finds the page's first clue: with chosen 27, row 3 is 20 + 3 = 23.
  const int at = chosen / kCluesPerPage * kCluesPerPage + row;
  return at < clues ? at : -1;
}

}  // namespace

std::string clueListLine(const Program& program, WordRef word) {
  const std::vector<PuzzleWord>& words = program.puzzle.words(word.direction);
  const int number = words[static_cast<std::size_t>(word.index - 1)].number;
  std::string line = std::to_string(number);
  // Four places for the number, so that the texts of clues 7 and 12 begin in the same column.
  line.resize(4, ' ');
  std::string text = clueText(program, word);
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return line + text;
}

void showClueList(Program& program) {
  const std::vector<WordRef> order = wordsInClueOrder(program.puzzle);
  // Leaves before anything is changed; past this point chosen stays between 0 and last.
  if (order.empty()) return;
  const Showing before = program.showing;
  KeptScreen kept(program.console.screen);
  const std::optional<WordRef> current = currentWord(program);
  const auto found = current ? std::find(order.begin(), order.end(), *current) : order.end();
  // With no current word, or one the order lacks, the list opens on its first clue.
  int chosen = found == order.end() ? 0 : static_cast<int>(found - order.begin());
  const int last = static_cast<int>(order.size()) - 1;
  program.showing = Showing::clueList;
  countPlayTime(program, true);
  std::optional<WordRef> goTo;
  for (;;) {
    drawPage(program, order, chosen);
    // Set before each wait, so the two fields name the marked clue while the loop is waiting.
    program.tools.listedDirection = order[static_cast<std::size_t>(chosen)].direction;
    program.tools.listedIndex = order[static_cast<std::size_t>(chosen)].index;
    const KeyCode key = program.console.keyboard.waitAnyKey().upperCased();
    if (key == kEscapeKey || key == kClueListKey) break;
    if (key == kUpArrowKey) chosen = std::max(chosen - 1, 0);
    if (key == kDownArrowKey) chosen = std::min(chosen + 1, last);
    if (key == kPageUpKey) chosen = std::max(chosen - kCluesPerPage, 0);
    // With 45 clues, a page down from 35 stops at 44, the last.
    if (key == kPageDownKey) chosen = std::min(chosen + kCluesPerPage, last);
    if (key == kEnterKey) {
      goTo = order[static_cast<std::size_t>(chosen)];
      break;
    }
    if (key == kPointerKey) {
      const int pressed = clueAtPress(program.console.keyboard.lastPointer(), chosen, last + 1);
      // A press off the clues only draws the page again.
      if (pressed >= 0) {
        goTo = order[static_cast<std::size_t>(pressed)];
        break;
      }
    }
  }
  countPlayTime(program, false);
  kept.restore();
  program.showing = before;
  // Done after the restore, which would otherwise paint the kept screen over the move. Leaving by
  // F5 or Esc has set no goTo.
  if (goTo) goToWordStart(program, *goTo);
}

}  // namespace vanto
