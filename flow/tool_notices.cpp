#include "flow/tool_notices.h"

#include <algorithm>

#include "art/side_panel.h"
#include "platform/palette.h"
#include "platform/text_rows.h"

namespace vanto {
namespace {

// The banner's field: 29 black cells wide from column 47, a blank row above
// and below the words.
constexpr int kFieldColumn = 47;
constexpr int kFieldWidth = kNoticeWidth + 2;
constexpr int kFirstRow = 9;
constexpr int kLastRow = 19;

std::string centred(const std::string& line) {
  const std::string text = line.substr(0, static_cast<std::size_t>(kFieldWidth));
  const std::size_t left = (static_cast<std::size_t>(kFieldWidth) - text.size()) / 2;
  std::string row(static_cast<std::size_t>(kFieldWidth), ' ');
  row.replace(left, text.size(), text);
  return row;
}

void printField(Program& program, const std::vector<std::string>& lines, int top, Colour colour) {
  TextLayer& text = program.console.text();
  printRow(text, {top, kFieldColumn, {{{centred(""), Colour::yellow}}}, RowEnd::nextLine});
  int row = top + 1;
  for (const std::string& line : lines) {
    const std::string shown = centred(line);
    printRow(text, {row++, kFieldColumn, {{{shown, colour}}}, RowEnd::nextLine});
  }
  printRow(text, {row, kFieldColumn, {{{centred(""), Colour::yellow}}}, RowEnd::nextLine});
}

}  // namespace

std::string clockTime(std::int64_t tenths) {
  const std::int64_t seconds = std::max<std::int64_t>(tenths, 0) / 10;
  const std::int64_t minutes = seconds / 60;
  const std::int64_t rest = seconds % 60;
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

int revealedSquares(const Program& program) {
  return static_cast<int>(std::count(program.tools.marks.begin(), program.tools.marks.end(), SquareMark::revealed));
}

void showNotice(Program& program, const std::vector<std::string>& lines, std::string spoken) {
  drawPanelArea(program.console.surface());
  const int top = (kFirstRow + kLastRow) / 2 - static_cast<int>(lines.size() + 1) / 2;
  printField(program, lines, top, Colour::yellow);
  program.console.text().setTextColour(number(Colour::yellow));
  program.tools.notice = PanelNotice::message;
  program.tools.noticeWords = std::move(spoken);
  program.showing = Showing::toolNotice;
}

void showCelebration(Program& program) {
  drawPanelArea(program.console.surface());
  const std::string solvedIn = "Solved in " + clockTime(program.tools.playTenths);
  const int revealed = revealedSquares(program);
  std::vector<std::string> lines = {"* * * * * * * * * * * * *", "", "S O L V E D !", "", solvedIn};
  std::string spoken = "Solved! " + solvedIn;
  if (revealed > 0) {
    const std::string with =
        "with " + std::to_string(revealed) + (revealed == 1 ? " letter revealed" : " letters revealed");
    lines.push_back(with);
    spoken += " " + with;
  }
  lines.insert(lines.end(), {"", "* * * * * * * * * * * * *"});
  printField(program, lines, kFirstRow - 1, Colour::yellow);
  printRow(program.console.text(),
           {kLastRow + 1, kFieldColumn, {{{centred("Press Any Key"), Colour::red}}}, RowEnd::nextLine});
  program.console.text().setTextColour(number(Colour::yellow));
  program.tools.notice = PanelNotice::celebration;
  program.tools.noticeWords = spoken + ". Press any key to go on.";
  program.showing = Showing::celebration;
}

void clearNotice(Program& program) {
  if (program.tools.notice == PanelNotice::none) return;
  program.tools.notice = PanelNotice::none;
  program.tools.noticeWords.clear();
  program.showing = Showing::play;
  drawSidePanel(program.console.screen, program.puzzle, program.look, program.toldSolved);
  program.console.text().setTextColour(number(Colour::yellow));
}

}  // namespace vanto
