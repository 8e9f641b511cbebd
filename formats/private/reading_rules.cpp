// The rules every reader shares. Variety puzzles are told by the names of
// their clue lists, which their kinds print the same in every format.
#include "formats/private/reading_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vanto {

namespace {

struct VarietyList {
  std::string_view name;  // a clue list's name, any case
  std::string_view kind;
};

// clang-format off
constexpr std::array<VarietyList, 14> kVarietyLists = {{
    {"bands",    "marching-bands"},
    {"blooms",   "rows-garden"},
    {"light",    "rows-garden"},
    {"medium",   "rows-garden"},
    {"dark",     "rows-garden"},
    {"twists",   "twists-and-turns"},
    {"turns",    "twists-and-turns"},
    {"snake",    "snake-charmer"},
    {"hearts",   "hearts-and-arrows"},
    {"arrows",   "hearts-and-arrows"},
    {"helter",   "helter-skelter"},
    {"skelter",  "helter-skelter"},
    {"around",   "around-the-bend"},
    {"spiral",   "spiral"},
}};
// clang-format on

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string kindRefusal(std::string_view kind) {
  const bool vowel = !kind.empty() && std::string_view("aeiouAEIOU").find(kind.front()) != std::string_view::npos;
  return std::string(vowel ? "it is an " : "it is a ") + std::string(kind) + " puzzle";
}

std::string varietyListsRefusal(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string word = lowered(name);
    for (const VarietyList& list : kVarietyLists) {
      if (word.find(list.name) != std::string::npos) return kindRefusal(list.kind);
    }
  }
  std::string listed;
  for (std::size_t i = 0; i < names.size(); ++i)
    listed += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + ("\"" + names[i] + "\"");
  return "it is a variety puzzle: its clues are listed as " + listed + ", not Across and Down";
}

std::string blockWithoutSolution(std::size_t index, int width) {
  const std::size_t columns = static_cast<std::size_t>(std::max(width, 1));
  return "its grid has a block at row " + std::to_string(index / columns + 1) + ", column " +
         std::to_string(index % columns + 1) + " where its solution has a letter";
}

PuzzleClue labelledClue(std::string_view printed, std::string text) {
  while (!printed.empty() && printed.front() == ' ') printed.remove_prefix(1);
  while (!printed.empty() && printed.back() == ' ') printed.remove_suffix(1);
  PuzzleClue clue;
  clue.text = std::move(text);
  std::size_t digits = 0;
  long long number = 0;
  while (digits < printed.size() && printed[digits] >= '0' && printed[digits] <= '9') {
    number = std::min(number * 10 + (printed[digits] - '0'), 1LL << 31);
    ++digits;
  }
  // A number out of every grid's range stays in the label and numbers no
  // word: madePuzzleFault names it.
  clue.number = digits > 0 && number <= 100000 ? static_cast<int>(number) : 0;
  if (digits != printed.size() || (digits > 0 && clue.number == 0) || (digits > 1 && printed[0] == '0'))
    clue.label = std::string(printed);
  return clue;
}

std::string madePuzzleFault(const Puzzle& puzzle) {
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const std::size_t letters = puzzle.square(row, column).solution.size();
      if (letters > static_cast<std::size_t>(kLongestRebusAnswer)) {
        return "the answer of its square at row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
               " is " + std::to_string(letters) + " letters long, and a square holds " +
               std::to_string(kLongestRebusAnswer) + " at most";
      }
    }
  }
  for (const Direction direction : {Direction::across, Direction::down}) {
    const char* way = direction == Direction::across ? " Across" : " Down";
    for (const PuzzleClue& clue : puzzle.clues(direction)) {
      if (clue.number == 0 && clue.label.empty()) continue;  // a clue without a number: placed by the solver
      if (clue.number == 0 && !std::isdigit(static_cast<unsigned char>(clue.label.front()))) continue;
      const auto& words = puzzle.words(direction);
      const bool fits =
          std::any_of(words.begin(), words.end(), [&](const PuzzleWord& w) { return w.number == clue.number; });
      if (!fits) {
        const std::string name = clue.label.empty() ? std::to_string(clue.number) : clue.label;
        return "its clue " + name + way + " fits no square of its grid";
      }
    }
  }
  return {};
}

}  // namespace vanto
