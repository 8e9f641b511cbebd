#include "flow/tool_squares.h"

#include <algorithm>

#include "art/cursor_mark.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "puzzle/completion.h"
#include "puzzle/navigator.h"

namespace vanto {
namespace {

bool isSquare(const Puzzle& puzzle, CellIndex cell) { return cell >= 1 && cell <= puzzle.whiteSquares(); }

Direction otherWay(Direction direction) { return direction == Direction::across ? Direction::down : Direction::across; }

bool inCurrentWord(const std::vector<CellIndex>& shown, CellIndex cell) {
  return std::find(shown.begin(), shown.end(), cell) != shown.end();
}

}  // namespace

std::vector<CellIndex> wordSquares(const Puzzle& puzzle, WordRef word) {
  std::vector<CellIndex> cells;
  const std::vector<PuzzleWord>& words = puzzle.words(word.direction);
  if (word.index < 1 || word.index > static_cast<int>(words.size())) return cells;
  const PuzzleWord& w = words[static_cast<std::size_t>(word.index - 1)];
  const bool across = w.direction == Direction::across;
  for (int k = 0; k < w.length; ++k)
    cells.push_back(puzzle.cellAt(w.row + (across ? 0 : k), w.column + (across ? k : 0)));
  return cells;
}

std::vector<WordRef> wordsInClueOrder(const Puzzle& puzzle) {
  std::vector<WordRef> order;
  for (const Direction direction : {Direction::across, Direction::down}) {
    const int count = static_cast<int>(puzzle.words(direction).size());
    for (int k = 1; k <= count; ++k) order.push_back({direction, k});
  }
  return order;
}

std::optional<WordRef> currentWord(Program& program) {
  const CellIndex cell = program.state.cursorCell;
  if (!isSquare(program.puzzle, cell)) return std::nullopt;
  Direction& direction = program.tools.direction;
  if (const int index = program.puzzle.wordIndexAt(direction, cell)) return WordRef{direction, index};
  if (const int index = program.puzzle.wordIndexAt(otherWay(direction), cell)) {
    direction = otherWay(direction);
    return WordRef{direction, index};
  }
  return std::nullopt;
}

Colour letterColour(SquareMark mark) {
  switch (mark) {
    case SquareMark::none: return Colour::blue;
    case SquareMark::wrong: return Colour::lightRed;
    case SquareMark::revealed: return Colour::magenta;
    case SquareMark::pencil: return Colour::darkGrey;
  }
  return Colour::blue;
}

void redrawSquare(Program& program, CellIndex cell) {
  if (!isSquare(program.puzzle, cell)) return;
  GameState& state = program.state;
  const CellIndex cursor = state.cursorCell;
  const std::int16_t x = state.cursorX;
  const std::int16_t y = state.cursorY;
  state.cursorCell = cell;
  locateCursor(state, program.puzzle, false);
  wipeLetter(program);
  drawLetter(program, state.cellEntries[cell], letterColour(program.tools.marks[cell]));
  if (cell == cursor) {
    drawCursorMark(state, program.puzzle, program.console.surface());
  } else if (inCurrentWord(program.tools.wordMarksShown, cell)) {
    drawWordMark(program.puzzle, program.console.surface(), cell);
  }
  state.cursorCell = cursor;
  state.cursorX = x;
  state.cursorY = y;
}

void goToSquare(Program& program, CellIndex cell) {
  if (isSquare(program.puzzle, cell) && cell != program.state.cursorCell) {
    eraseCursorMark(program.state, program.puzzle, program.console.surface());
    program.state.cursorCell = cell;
    placeCursor(program);
    drawCursorMark(program.state, program.puzzle, program.console.surface());
  }
  showCurrentWord(program);
}

void goToWordStart(Program& program, WordRef word) {
  const std::vector<CellIndex> cells = wordSquares(program.puzzle, word);
  if (cells.empty()) return;
  program.tools.direction = word.direction;
  const auto empty =
      std::find_if(cells.begin(), cells.end(), [&](CellIndex cell) { return program.state.cellEntries[cell].empty(); });
  goToSquare(program, empty == cells.end() ? cells.front() : *empty);
}

void showCurrentWord(Program& program) {
  std::vector<CellIndex> wanted;
  if (program.tools.solverKeys) {
    if (const std::optional<WordRef> word = currentWord(program)) wanted = wordSquares(program.puzzle, *word);
  }
  const CellIndex cursor = program.state.cursorCell;
  std::erase(wanted, cursor);
  Surface& surface = program.console.surface();
  // The cursor's own mark lies exactly over a word mark: a square the
  // cursor came to needs no erasing.
  for (const CellIndex cell : program.tools.wordMarksShown) {
    if (cell != cursor && !inCurrentWord(wanted, cell)) eraseWordMark(program.puzzle, surface, cell);
  }
  for (const CellIndex cell : wanted) {
    if (!inCurrentWord(program.tools.wordMarksShown, cell)) drawWordMark(program.puzzle, surface, cell);
  }
  program.tools.wordMarksShown = std::move(wanted);
}

bool gameSolved(const Program& program) {
  if (!gridSolved(program.puzzle, program.state)) return false;
  return std::none_of(program.tools.marks.begin(), program.tools.marks.end(),
                      [](SquareMark mark) { return mark == SquareMark::pencil; });
}

std::optional<CellEntry> solutionEntry(Program& program, CellIndex cell) {
  const Puzzle& puzzle = program.puzzle;
  if (!isSquare(puzzle, cell)) return std::nullopt;
  const std::string& solution = puzzle.square(puzzle.rowOf(cell), puzzle.columnOf(cell)).solution;
  if (!puzzle.solutionLocked() || solution.size() > 1) return CellEntry::ofLetters(solution);
  // A locked puzzle's letters are found once, the first time a tool asks:
  // read down the columns, as they were scrambled.
  std::vector<char>& letters = program.tools.unlockedLetters;
  if (letters.empty()) {
    std::string scrambled;
    std::vector<CellIndex> order;
    for (int column = 0; column < puzzle.width(); ++column) {
      for (int row = 0; row < puzzle.height(); ++row) {
        if (const CellIndex square = puzzle.cellAt(row, column)) {
          scrambled += puzzle.square(row, column).solution[0];
          order.push_back(square);
        }
      }
    }
    letters.assign(static_cast<std::size_t>(puzzle.whiteSquares()) + 1, '\0');
    letters[0] = '?';  // searched
    const std::optional<std::string>& found = puzzle.lockedSolution().unscrambled(scrambled);
    if (found && found->size() == order.size()) {
      for (std::size_t k = 0; k < order.size(); ++k) letters[static_cast<std::size_t>(order[k])] = (*found)[k];
    }
  }
  const char letter = letters[static_cast<std::size_t>(cell)];
  if (letter == '\0') return std::nullopt;
  return CellEntry::of(letter);
}

}  // namespace vanto
