// The play state as the page reads it. Text is UTF-8 throughout: the clues
// and the puzzle's words come from the puzzle itself, never from the code
// page 437 texts the screens print.
//
// playStateJson's fields:
//   title, date, width, height       the puzzle's own words and size
//   grid {left, top, right, bottom}  the frame's outer corners, frame pixels
//   square {width, height}           one square, frame pixels
//   cursor {cell, row, column (from 1), letter, left, top, right, bottom}
//   rebus      Ins enters several letters into a square (the puzzle has rebus squares)
//   entering   a rebus is being entered
//   direction  "across" or "down": the way typing moves on with the solver keys
//   pages      PgDn shows more of a clue at the cursor
//   across, down {name, clues: [{number, text, letters: ["A", "", ...], current}]}
#include "hosts/web/web_play_state.h"

#include <string_view>

#include "platform/json_text.h"
#include "puzzle/grid_layout.h"

namespace vanto {
namespace {

void appendField(std::string& out, std::string_view name, int value) {
  out += '"';
  out += name;
  out += "\":";
  out += std::to_string(value);
}

void appendField(std::string& out, std::string_view name, bool value) {
  out += '"';
  out += name;
  out += "\":";
  out += value ? "true" : "false";
}

void appendField(std::string& out, std::string_view name, std::string_view text) {
  out += '"';
  out += name;
  out += "\":";
  appendJsonString(out, text);
}

// The pixel box of a square: from its lines before to the lines after.
struct Box {
  int left, top, right, bottom;
};

Box squareBox(const GridGeometry& grid, int row, int column) {
  return {grid.lineX(column), gridPixelRow(grid.lineY(row)), grid.lineX(column + 1), gridPixelRow(grid.lineY(row + 1))};
}

void appendBox(std::string& out, const Box& box) {
  appendField(out, "left", box.left);
  out += ',';
  appendField(out, "top", box.top);
  out += ',';
  appendField(out, "right", box.right);
  out += ',';
  appendField(out, "bottom", box.bottom);
}

CellIndex wordCell(const Puzzle& puzzle, const PuzzleWord& word, int k) {
  const bool across = word.direction == Direction::across;
  return puzzle.cellAt(word.row + (across ? 0 : k), word.column + (across ? k : 0));
}

void appendClues(std::string& out, const Program& program, Direction direction) {
  const Puzzle& puzzle = program.puzzle;
  const std::string& ownName = puzzle.listName(direction);
  const ClueIndex current = direction == Direction::across ? program.state.acrossIndex : program.state.downIndex;
  out += '{';
  appendField(out, "name", ownName.empty() ? (direction == Direction::across ? "Across" : "Down") : ownName);
  out += ",\"clues\":[";
  const std::vector<PuzzleWord>& words = puzzle.words(direction);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ',';
    out += '{';
    appendField(out, "number", words[i].number);
    out += ',';
    appendField(out, "text", puzzle.clue(direction, words[i].number));
    out += ",\"letters\":[";
    for (int k = 0; k < words[i].length; ++k) {
      if (k > 0) out += ',';
      const CellIndex cell = wordCell(puzzle, words[i], k);
      const bool known = cell >= 1 && cell < static_cast<int>(program.state.cellEntries.size());
      appendJsonString(out, known ? program.state.cellEntries[cell].text() : std::string_view());
    }
    out += "],";
    appendField(out, "current", static_cast<int>(i) + 1 == current);
    out += '}';
  }
  out += "]}";
}

// Whether a clue at the cursor has more rows than its box shows at once.
bool cluePages(const Program& program) {
  const ClueBook& book = program.clueBook;
  if (!book.wideBoxes()) return false;
  const auto more = [&book](const std::vector<std::vector<std::string>>& rows, ClueIndex index) {
    return index >= 1 && index < static_cast<int>(rows.size()) && rows[index].size() > book.boxRows();
  };
  return more(book.acrossRows, program.state.acrossIndex) || more(book.downRows, program.state.downIndex);
}

struct ScreenKey {
  std::string_view key;          // KeyboardEvent.key
  std::string_view code;         // KeyboardEvent.code
  std::string_view label;        // shown on the key
  std::string_view description;  // its name for a screen reader, the label first where the label is a word
  std::string_view when;         // "" always; "rebus": the puzzle has rebus squares; "pages": a clue pages
};

// The named keys of play that no tool is on, in the order the page shows
// them after the letters; the tools' keys (Enter, Backspace, Tab...) come
// from the program's table of tools (web_tools.h).
// clang-format off
constexpr std::array<ScreenKey, 9> kScreenKeys = {{
    {" ",          "Space",      "Space", "Space: erase the square",              ""},
    {"ArrowLeft",  "ArrowLeft",  "\u2190", "Left",                               ""},
    {"ArrowUp",    "ArrowUp",    "\u2191", "Up",                                 ""},
    {"ArrowDown",  "ArrowDown",  "\u2193", "Down",                               ""},
    {"ArrowRight", "ArrowRight", "\u2192", "Right",                              ""},
    {"Insert",     "Insert",     "Ins",   "Ins: several letters in one square",   "rebus"},
    {"PageDown",   "PageDown",   "PgDn",  "PgDn: more of the clue",               "pages"},
    {"/",          "Slash",      "/",     "Slash: show the solution",             ""},
    {"Escape",     "Escape",     "Esc",   "Esc: end the game",                    ""},
}};
// clang-format on

}  // namespace

std::string playStateJson(const Program& program) {
  const Puzzle& puzzle = program.puzzle;
  const GridGeometry grid = gridGeometry(puzzle);
  std::string out = "{";
  appendField(out, "title", puzzle.text().title);
  out += ',';
  appendField(out, "date", puzzle.text().date);
  out += ',';
  appendField(out, "width", puzzle.width());
  out += ',';
  appendField(out, "height", puzzle.height());
  out += ",\"grid\":{";
  appendBox(out, {grid.left, gridPixelRow(grid.top), grid.right() + 1, gridPixelRow(grid.bottom()) + 1});
  out += "},\"square\":{";
  const Box first = squareBox(grid, 0, 0);
  appendField(out, "width", first.right - first.left);
  out += ',';
  appendField(out, "height", first.bottom - first.top);
  out += "},\"cursor\":{";
  const CellIndex cell = program.state.cursorCell;
  const bool placed = cell >= 1 && cell <= puzzle.whiteSquares();
  const int row = placed ? puzzle.rowOf(cell) : 0;
  const int column = placed ? puzzle.columnOf(cell) : 0;
  appendField(out, "cell", placed ? cell : 0);
  out += ',';
  appendField(out, "row", row + 1);
  out += ',';
  appendField(out, "column", column + 1);
  out += ',';
  appendField(out, "letter", placed ? program.state.cellEntries[cell].text() : std::string_view());
  out += ',';
  appendBox(out, squareBox(grid, row, column));
  out += "},";
  appendField(out, "rebus", hasRebus(puzzle) && program.look.erase == LetterErase::repaintSquare);
  out += ',';
  appendField(out, "entering", program.enteringRebus);
  out += ',';
  appendField(out, "direction", std::string_view(program.tools.direction == Direction::across ? "across" : "down"));
  out += ',';
  appendField(out, "pages", cluePages(program));
  out += ",\"across\":";
  appendClues(out, program, Direction::across);
  out += ",\"down\":";
  appendClues(out, program, Direction::down);
  out += '}';
  return out;
}

std::string screenKeysJson() {
  std::string out = "{\"keys\":[";
  for (std::size_t i = 0; i < kScreenKeys.size(); ++i) {
    const ScreenKey& key = kScreenKeys[i];
    if (i > 0) out += ',';
    out += '{';
    appendField(out, "key", key.key);
    out += ',';
    appendField(out, "code", key.code);
    out += ',';
    appendField(out, "label", key.label);
    out += ',';
    appendField(out, "description", key.description);
    out += ',';
    appendField(out, "when", key.when);
    out += '}';
  }
  out += "]}";
  return out;
}

bool clueTarget(const Program& program, Direction direction, int number, int& x, int& y) {
  const Puzzle& puzzle = program.puzzle;
  for (const PuzzleWord& word : puzzle.words(direction)) {
    if (word.number != number) continue;
    int chosen = 0;  // the first square when none is empty
    for (int k = word.length - 1; k >= 0; --k) {
      const CellIndex cell = wordCell(puzzle, word, k);
      if (cell >= 1 && cell < static_cast<int>(program.state.cellEntries.size()) &&
          program.state.cellEntries[cell].empty())
        chosen = k;
    }
    const bool across = direction == Direction::across;
    const GridGeometry grid = gridGeometry(puzzle);
    const Box box = squareBox(grid, word.row + (across ? 0 : chosen), word.column + (across ? chosen : 0));
    x = (box.left + box.right) / 2;
    y = (box.top + box.bottom) / 2;
    return true;
  }
  return false;
}

bool keepsGameOnLeaving(const Program& program) {
  return program.phase == RunPhase::play || program.phase == RunPhase::savePrompt;
}

}  // namespace vanto
