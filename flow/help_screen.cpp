/*
 * Fills the grid area with two columns of keys, play's on the left and the tools' on the right,
 * and waits for one key before putting the screen back. The left column is built by playHelpLines,
 * which picks from fixed tables by puzzle, look, clue boxes and host; the right one is copied from
 * toolKeys. Both pass through printLines as HelpLine rows, so they share one layout.
 */
#include "flow/help_screen.h"

#include <array>
#include <string_view>

#include "flow/screen_keep.h"
#include "flow/tool_keys.h"
#include "flow/tools.h"
#include "platform/palette.h"
#include "platform/text_rows.h"
#include "puzzle/answer_characters.h"

namespace vanto {
namespace {

// Holds views of literals, so the tables can be constexpr; HelpLine owns its strings and needs a
// copy.
struct FixedLine {
  std::string_view key;
  std::string_view words;
};

// clang-format off
constexpr std::array<FixedLine, 5> kPlayKeys = {{
    {"Arrows",    "Move to a square"},
    {"A to Z",    "Type a letter"},
    {"Spacebar",  "Erase the square"},
    {"\\ or /",   "Show the solution"},
    {"Esc",       "End the game"},
}};
constexpr FixedLine kRebusKey      = {"Ins",       "Several letters in one"};
constexpr FixedLine kLongClueKey   = {"PgDn",      "More of a long clue"};
constexpr FixedLine kSignKeys      = {"0-9, signs", "Type them where asked"};

constexpr std::array<FixedLine, 4> kWindowKeys = {{
    {"Click",     "Go to a square"},
    {"F11",       "Full screen on/off"},
    {"Alt+Enter", "Full screen on/off"},
    {"Ctrl+F5",   "Keep a screenshot"},
}};
constexpr std::array<FixedLine, 3> kPageKeys = {{
    {"Tap",       "Go to a square"},
    {"Buttons",   "Every tool, by tap"},
    {"Tab",       "The page's buttons"},
}};
// clang-format on

constexpr int kTopRow = 5;
// The lines run down from here and the footers stand on row 28, which leaves 20 rows, 8 to 27, for
// either column. printLines does not check this, so a longer list would run into the footer.
constexpr int kFirstLineRow = 8;
constexpr int kLeftColumn = 3;
constexpr int kRightColumn = 42;
// Key and words take 10 + 26 = 36 places: the left column covers 3 to 38 and the right one 42 to
// 77. A key of 10 characters fits but touches its words.
constexpr std::size_t kKeyPlaces = 10;
constexpr std::size_t kWordPlaces = 26;
constexpr Rect kGridArea = {0, 59, kScreenWidth - 1, kScreenHeight - 1};

// Text beyond the places is dropped without notice, so new table rows must keep to both widths.
std::string padded(std::string_view text, std::size_t places) {
  std::string row(text.substr(0, places));
  row.resize(places, ' ');
  return row;
}

void printHeading(TextLayer& text, int column, std::string_view heading) {
  printRow(text, {kFirstLineRow - 2, column, {{{padded(heading, kKeyPlaces + kWordPlaces), Colour::white}}}});
}

void printLines(TextLayer& text, int column, const std::vector<HelpLine>& lines) {
  int row = kFirstLineRow;
  for (const HelpLine& line : lines) {
    const std::string key = padded(line.key, kKeyPlaces);
    const std::string words = padded(line.words, kWordPlaces);
    printRow(text, {row++, column, {{{key, Colour::yellow}, {words, Colour::lightGrey}}}});
  }
}

// N is deduced, so tables of different lengths can share this.
template <std::size_t N>
void add(std::vector<HelpLine>& lines, const std::array<FixedLine, N>& table) {
  for (const FixedLine& line : table) lines.push_back({std::string(line.key), std::string(line.words)});
}

}  // namespace

std::vector<HelpLine> playHelpLines(const Program& program) {
  std::vector<HelpLine> lines;
  add(lines, kPlayKeys);
  if (puzzleHasSigns(program.puzzle)) lines.push_back({std::string(kSignKeys.key), std::string(kSignKeys.words)});
  // The same test by which startRebus accepts Insert; change the two together.
  if (program.look.erase == LetterErase::repaintSquare)
    lines.push_back({std::string(kRebusKey.key), std::string(kRebusKey.words)});
  // showMoreOfClues returns at once without wide boxes, so PgDn is listed under the same test.
  if (program.clueBook.wideBoxes()) lines.push_back({std::string(kLongClueKey.key), std::string(kLongClueKey.words)});
  if (program.options.host == HostKind::window) add(lines, kWindowKeys);
  if (program.options.host == HostKind::page) add(lines, kPageKeys);
  return lines;
}

void showHelp(Program& program) {
  Screen& screen = program.console.screen;
  const Showing before = program.showing;
  // Taken before the fill below, since it has to hold the grid as it was.
  KeptScreen kept(screen);
  program.showing = Showing::help;

  screen.surface.frame().fill(kGridArea, static_cast<std::uint8_t>(number(Colour::green)));
  printRow(screen.text, {kTopRow, kLeftColumn, {{{padded("The Keys Of The Game", 75), Colour::yellow}}}});
  printHeading(screen.text, kLeftColumn, "Play");
  printLines(screen.text, kLeftColumn, playHelpLines(program));
  printHeading(screen.text, kRightColumn, "Tools");
  std::vector<HelpLine> tools;
  for (const ToolKey& row : toolKeys()) tools.push_back({std::string(row.key), std::string(row.help)});
  printLines(screen.text, kRightColumn, tools);
  printRow(screen.text, {28, kRightColumn, {{{padded("* with the solver keys on", 36), Colour::lightGrey}}}});
  printRow(screen.text, {28, kLeftColumn, {{{padded("Press Any Key", 36), Colour::red}}}});

  countPlayTime(program, true);
  // The key is dropped here, so the press that closes the help does not also act in play.
  program.console.keyboard.waitAnyKey();
  countPlayTime(program, false);
  kept.restore();
  program.showing = before;
}

}  // namespace vanto
