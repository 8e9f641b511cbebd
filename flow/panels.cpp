// The instructions panel and the clue boxes, printed once while the play
// screen is composed and never redrawn.
#include "flow/panels.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page_437.h"
#include "platform/palette.h"
#include "platform/text_rows.h"

namespace vanto {
namespace {

constexpr Colour kGrey = Colour::lightGrey;
constexpr Colour kYellow = Colour::yellow;  // the keys the player presses
constexpr Colour kGreen = Colour::green;    // the clue-box frames

// The arrows are the code page 437 characters 27, 24, 25, 26: left, up, down, right.
constexpr std::string_view kArrows = "\x1b\x18\x19\x1a";

// Each row is 35 characters, from column 45.
// clang-format off
constexpr std::array<TextRow, 7> kInstructions = {{
    {23, 45, {{{" Use ArrowKeys ", kGrey}, {kArrows, kYellow}, {" To Move Cursor ", kGrey}}}},
    {24, 45, {{{"   Type/Over-type Any Character    ", kGrey}}}},
    {25, 45, {{{"                                   ", kGrey}}}},
    {26, 45, {{{"    ", kGrey}, {"Spacebar", kYellow}, {" To Erase Character    ", kGrey}}}},
    {27, 45, {{{"      ", kGrey}, {"\\", kYellow}, {" or ", kGrey}, {"/", kYellow}, {" To See Solution       ", kGrey}}}},
    {28, 45, {{{"                                   ", kGrey}}}},
    {29, 45, {{{"             ", kGrey}, {"Esc", kYellow}, {" To Quit           ", kGrey}}}},
}};
// clang-format on

struct FrameRow {
  int row;
  std::string_view text;  // 40 characters, from column 2
};

constexpr std::array<FrameRow, 6> kClueBoxes = {{
    {23, " ╔══╦════════╡Across╞═════════════════╗ "},
    {24, " ║  ║                                 ║ "},
    {25, " ╚══╩═════════════════════════════════╝ "},
    {27, " ╔══╦═════════╡Down╞══════════════════╗ "},
    {28, " ║  ║                                 ║ "},
    {29, " ╚══╩═════════════════════════════════╝ "},
}};
constexpr int kClueBoxColumn = 2;

// The keys a loaded puzzle adds, in the rows Puzzle #14's panel leaves blank.
constexpr TextRow kRebusKeys = {
    25, 45, {{{"  ", kGrey}, {"Ins", kYellow}, {" Letters ", kGrey}, {"Enter", kYellow}, {" For A Rebus    ", kGrey}}}};
constexpr TextRow kMoreKey = {28, 45, {{{"   ", kGrey}, {"PgDn", kYellow}, {" Shows More Of The Clue     ", kGrey}}}};

std::string repeated(std::string_view piece, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += piece;
  return text;
}

// The wider boxes, in UTF-8 like the table above: the number in `places`
// places and, for two rows a clue, the down box sharing the across box's
// bottom edge.
std::vector<FrameRow> wideBoxes(int places, bool twoRows, std::vector<std::string>& texts) {
  const std::string bars = repeated("═", places);
  const std::string across = " ╔" + bars + "╦" + repeated("═", 10 - places) + "╡Across╞" + repeated("═", 17) + "╗ ";
  const std::string down = "╦" + repeated("═", 11 - places) + "╡Down╞" + repeated("═", 18);
  const std::string line = " ║" + std::string(static_cast<std::size_t>(places), ' ') + "║" +
                           std::string(static_cast<std::size_t>(35 - places), ' ') + "║ ";
  const std::string bottom = " ╚" + bars + "╩" + repeated("═", 35 - places) + "╝ ";
  texts = twoRows ? std::vector<std::string>{across, line, line,  " ╠" + bars + down.substr(0, down.size()) + "╣ ",
                                             line,   line, bottom}
                  : std::vector<std::string>{across, line, bottom, " ╔" + bars + down + "╗ ", line, bottom};
  const std::vector<int> rows =
      twoRows ? std::vector<int>{23, 24, 25, 26, 27, 28, 29} : std::vector<int>{23, 24, 25, 27, 28, 29};
  std::vector<FrameRow> frames;
  for (std::size_t k = 0; k < rows.size(); ++k) frames.push_back({rows[k], texts[k]});
  return frames;
}

std::size_t codePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The first `count` code points of a UTF-8 text.
std::string firstCodePoints(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
  }
  return std::string(text.substr(0, end));
}

// A clue list's own name in its box's heading in the place of "Across" or
// "Down": the rule after it is shortened to keep the frame's width, down to
// one bar, and a longer name is cut there.
std::string withListName(std::string frame, std::string_view heading, const std::string& name) {
  const std::size_t at = frame.find(heading);
  if (name.empty() || at == std::string::npos) return frame;
  const std::string_view bar = "═";
  std::size_t after = at + heading.size();
  std::size_t bars = 0;
  while (frame.compare(after + bars * bar.size(), bar.size(), bar) == 0) ++bars;
  const std::size_t oldWidth = codePoints(heading) - 2;  // without the ╡ and ╞
  const std::size_t room = oldWidth + bars - 1;
  const std::string shown = firstCodePoints(name, room);
  const std::size_t width = codePoints(shown);
  std::string rule;
  for (std::size_t k = 0; k < oldWidth + bars - width; ++k) rule += bar;
  frame.replace(at, heading.size() + bars * bar.size(), "╡" + shown + "╞" + rule);
  return frame;
}

bool hasPagedClue(const ClueBook& book) {
  for (const std::vector<std::string>* texts : {&book.acrossClues, &book.downClues})
    for (const std::string& text : *texts)
      if (wrapClue(text, kClueLinePlaces).size() > static_cast<std::size_t>(book.linesPerClue)) return true;
  return false;
}

}  // namespace

void drawPanels(TextLayer& text, const ClueBook& book) {
  printRows(text, kInstructions);
  if (hasRebus(*book.puzzle)) printRow(text, kRebusKeys);
  if (book.wideBoxes() && hasPagedClue(book)) printRow(text, kMoreKey);

  std::vector<std::string> texts;
  const std::vector<FrameRow> frames = book.wideBoxes() ? wideBoxes(book.numberPlaces, book.linesPerClue > 1, texts)
                                                        : std::vector<FrameRow>(kClueBoxes.begin(), kClueBoxes.end());
  const Puzzle& puzzle = *book.puzzle;
  for (const FrameRow& frame : frames) {
    const std::string named =
        withListName(withListName(std::string(frame.text), "╡Across╞", puzzle.listName(Direction::across)), "╡Down╞",
                     puzzle.listName(Direction::down));
    const std::string bytes = toCodePage437(named);
    printRow(text, {frame.row, kClueBoxColumn, {{{bytes, kGreen}}}});
  }
}

}  // namespace vanto
