#include "flow/tool_save.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "flow/save_file.h"
#include "flow/tool_squares.h"

namespace vanto {
namespace {

constexpr std::string_view kFirstLine = "vanto14 tools 1\n";
constexpr std::string_view kGameKey = "game: ";
constexpr std::string_view kCheckKey = "check: ";
constexpr std::int64_t kLongestTenths = 1'000'000'000'000;  // beyond any game

// The marks' characters, in SquareMark's order.
constexpr std::array<char, 4> kMarkChars = {'.', 'x', 'r', 'p'};

char markChar(SquareMark mark) { return kMarkChars[static_cast<std::size_t>(mark)]; }

bool markOf(char c, SquareMark& mark) {
  const auto at = std::find(kMarkChars.begin(), kMarkChars.end(), c);
  if (at == kMarkChars.end()) return false;
  mark = static_cast<SquareMark>(at - kMarkChars.begin());
  return true;
}

// "keys:" and the settings that are on, always in this order.
std::string keysLine(bool solverKeys, bool pencil, bool used) {
  return std::string("keys:") + (solverKeys ? " solver" : "") + (pencil ? " pencil" : "") + (used ? " used" : "");
}

std::string entryText(const CellEntry& entry) { return entry.empty() ? std::string("-") : entry.text(); }

bool entryOf(std::string_view text, CellEntry& entry) {
  if (text == "-") {
    entry = {};
    return true;
  }
  entry = CellEntry::ofLetters(text);
  return !entry.empty();
}

// A whole number as the writer puts it (no sign, no leading zero) from lo
// to hi.
bool numberOf(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& value) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= lo && value <= hi;
}

bool validStep(const EditStep& step, int whiteSquares) {
  if (step.cursor < 1 || step.cursor > whiteSquares || step.squares.empty()) return false;
  return std::all_of(step.squares.begin(), step.squares.end(),
                     [&](const EditStep::Square& square) { return square.cell >= 1 && square.cell <= whiteSquares; });
}

std::string undoLine(const ToolState& tools) {
  const int whiteSquares = static_cast<int>(tools.marks.size()) - 1;
  if (tools.undoSteps.empty() || !validStep(tools.undoSteps.back(), whiteSquares)) return "undo: -";
  const EditStep& step = tools.undoSteps.back();
  std::string line = "undo: " + std::to_string(step.cursor);
  for (const EditStep::Square& square : step.squares) {
    line += " " + std::to_string(square.cell) + ":" + entryText(square.before) + ":" + entryText(square.after) + ":" +
            markChar(square.markBefore) + markChar(square.markAfter);
  }
  return line;
}

// The value after "KEY: " (or "KEY:" alone) on the next line; false when
// the line is not there.
bool field(std::string_view& text, std::string_view key, std::string_view& value) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return false;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') return false;
  value = line.substr(key.size() + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return true;
}

bool readStep(std::string_view value, int whiteSquares, EditStep& step) {
  std::vector<std::string_view> words;
  while (!value.empty()) {
    const std::size_t space = value.find(' ');
    words.push_back(value.substr(0, space));
    value = space == std::string_view::npos ? std::string_view() : value.substr(space + 1);
  }
  std::int64_t number = 0;
  if (words.size() < 2 || !numberOf(words[0], 1, whiteSquares, number)) return false;
  step.cursor = static_cast<CellIndex>(number);
  for (std::size_t k = 1; k < words.size(); ++k) {
    std::array<std::string_view, 4> parts;
    std::string_view word = words[k];
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const std::size_t colon = word.find(':');
      if ((colon == std::string_view::npos) != (p + 1 == parts.size())) return false;
      parts[p] = word.substr(0, colon);
      if (colon != std::string_view::npos) word.remove_prefix(colon + 1);
    }
    EditStep::Square square;
    if (!numberOf(parts[0], 1, whiteSquares, number)) return false;
    square.cell = static_cast<CellIndex>(number);
    if (!entryOf(parts[1], square.before) || !entryOf(parts[2], square.after)) return false;
    if (parts[3].size() != 2 || !markOf(parts[3][0], square.markBefore) || !markOf(parts[3][1], square.markAfter))
      return false;
    step.squares.push_back(square);
  }
  return true;
}

}  // namespace

std::string fnvText(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
  return text;
}

std::string toolLines(const ToolState& tools) {
  if (!tools.used && tools.playTenths <= 0) return {};
  std::string marks;
  for (std::size_t cell = 1; cell < tools.marks.size(); ++cell) marks += markChar(tools.marks[cell]);
  return "time: " + std::to_string(std::clamp<std::int64_t>(tools.playTenths, 0, kLongestTenths)) + "\n" +
         keysLine(tools.solverKeys, tools.pencil, tools.used) + "\nmarks: " + marks + "\n" + undoLine(tools) + "\n";
}

std::string readToolLines(std::string_view lines, int whiteSquares, ToolState& tools) {
  ToolState read(whiteSquares);
  std::string_view value;
  std::int64_t tenths = 0;
  if (!field(lines, "time", value) || !numberOf(value, 0, kLongestTenths, tenths)) return "its time line is damaged";
  read.playTenths = tenths;
  if (!field(lines, "keys", value)) return "its keys line is damaged";
  bool known = false;
  for (int k = 0; k < 8 && !known; ++k) {
    const std::string line = keysLine((k & 1) != 0, (k & 2) != 0, (k & 4) != 0);
    if (line == "keys:" + std::string(value.empty() ? "" : " ") + std::string(value)) {
      read.solverKeys = (k & 1) != 0;
      read.pencil = (k & 2) != 0;
      read.used = (k & 4) != 0;
      known = true;
    }
  }
  if (!known) return "its keys line is damaged";
  if (!field(lines, "marks", value) || value.size() != static_cast<std::size_t>(whiteSquares))
    return "its marks line is damaged";
  for (std::size_t k = 0; k < value.size(); ++k) {
    if (!markOf(value[k], read.marks[k + 1])) return "its marks line is damaged";
  }
  if (!field(lines, "undo", value)) return "its undo line is damaged";
  if (value != "-") {
    EditStep step;
    if (!readStep(value, whiteSquares, step)) return "its undo line is damaged";
    read.undoSteps.push_back(std::move(step));
  }
  if (!lines.empty()) return "it goes on after its undo line";
  tools = std::move(read);
  return {};
}

std::string toolSection(std::string_view classicBytes, std::string_view lines) {
  const std::string body =
      std::string(kFirstLine) + std::string(kGameKey) + fnvText(classicBytes) + "\n" + std::string(lines);
  return body + std::string(kCheckKey) + fnvText(body) + "\n";
}

std::string sectionLines(std::string_view section, std::string_view classicBytes, std::string& lines) {
  lines.clear();
  if (!section.starts_with(kFirstLine)) return "its first line is not that of the tools' marks";
  const std::size_t at = section.rfind("\n" + std::string(kCheckKey));
  if (at == std::string_view::npos || !section.ends_with('\n')) return "it is cut short";
  const std::string_view body = section.substr(0, at + 1);
  if (section.substr(at + 1) != std::string(kCheckKey) + fnvText(body) + "\n") return "its check does not match";
  std::string_view rest = body.substr(kFirstLine.size());
  std::string_view game;
  if (!field(rest, "game", game) || game.size() != 16) return "its game line is damaged";
  if (game != fnvText(classicBytes)) return "it belongs to another saved game";
  lines = std::string(rest);
  return {};
}

SavedGameParts splitSavedGame(std::string_view bytes) {
  // The section starts a line after the classic lines, which all end in CR
  // LF; cutting there leaves what the classic reader reads as it was.
  const std::size_t at = bytes.find("\r\n" + std::string(kFirstLine));
  if (at == std::string_view::npos) return {bytes, {}};
  return {bytes.substr(0, at + 2), bytes.substr(at + 2)};
}

std::string savedGameBytes(const Program& program) {
  const std::string classic = formatSaveFile(program.state);
  const std::string lines = toolLines(program.tools);
  return lines.empty() ? classic : classic + toolSection(classic, lines);
}

bool restoreTools(Program& program, std::string_view bytes) {
  const SavedGameParts parts = splitSavedGame(bytes);
  std::string lines;
  if (parts.section.empty() || !sectionLines(parts.section, parts.classic, lines).empty()) return false;
  const int whiteSquares = program.puzzle.whiteSquares();
  ToolState read(whiteSquares);
  if (!readToolLines(lines, whiteSquares, read).empty()) return false;
  // Undo's step ends in the letters the game holds, or it is none of this
  // game's (a check may have marked them since).
  for (const EditStep& step : read.undoSteps) {
    for (const EditStep::Square& square : step.squares) {
      if (program.state.cellEntries[square.cell] != square.after) return false;
    }
  }
  ToolState& tools = program.tools;
  tools.marks = std::move(read.marks);
  tools.solverKeys = read.solverKeys;
  tools.pencil = read.pencil;
  tools.used = read.used;
  tools.playTenths = read.playTenths;
  tools.undoSteps = std::move(read.undoSteps);
  tools.redoSteps.clear();
  tools.solved = gameSolved(program);
  tools.celebrated = tools.solved;
  tools.toldFull = std::none_of(program.state.cellEntries.begin() + 1, program.state.cellEntries.end(),
                                [](const CellEntry& entry) { return entry.empty(); });
  for (CellIndex cell = 1; cell <= whiteSquares; ++cell) {
    if (tools.marks[cell] != SquareMark::none) redrawSquare(program, cell);
  }
  return true;
}

std::int64_t savedPlayTenths(std::string_view bytes, int whiteSquares) {
  const SavedGameParts parts = splitSavedGame(bytes);
  std::string lines;
  if (parts.section.empty() || !sectionLines(parts.section, parts.classic, lines).empty()) return 0;
  ToolState read(whiteSquares);
  return readToolLines(lines, whiteSquares, read).empty() ? read.playTenths : 0;
}

}  // namespace vanto
