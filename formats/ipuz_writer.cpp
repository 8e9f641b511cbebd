// Writing ipuz, the open JSON crossword format: numbers and blocks in
// "puzzle" (null outside the shape, a styled cell for a circled or shaded
// square or one with bars on its right or lower edge), letters in "solution" (several in a rebus square), clues as
// [number, text] with the characters HTML gives meaning to escaped.
#include <array>
#include <nlohmann/json.hpp>

#include "formats/puzzle_file.h"

namespace vanto {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

// ipuz dates are mm/dd/yyyy: "May 15, 1995" is written as "05/15/1995";
// any other date as it is.
std::string ipuzDate(const std::string& date) {
  for (std::size_t month = 0; month < kMonths.size(); ++month) {
    const std::string prefix = std::string(kMonths[month]) + " ";
    if (!date.starts_with(prefix)) continue;
    const std::size_t comma = date.find(", ", prefix.size());
    if (comma == std::string::npos || comma == prefix.size() || comma - prefix.size() > 2) return date;
    const std::string day = date.substr(prefix.size(), comma - prefix.size());
    const std::string year = date.substr(comma + 2);
    if (year.size() != 4) return date;
    const auto twoDigits = [](const std::string& digits) { return digits.size() == 1 ? "0" + digits : digits; };
    return twoDigits(std::to_string(month + 1)) + "/" + twoDigits(day) + "/" + year;
  }
  return date;
}

std::string escapedForHtml(const std::string& text) {
  if (text.find_first_of("&<>") == std::string::npos) return text;
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

Json cluesJson(const std::vector<PuzzleClue>& clues) {
  auto list = Json::array();
  for (const PuzzleClue& clue : clues) {
    if (!clue.label.empty())
      list.push_back({clue.label, escapedForHtml(clue.text)});
    else if (clue.number == 0)
      list.push_back(escapedForHtml(clue.text));  // a clue without a number
    else
      list.push_back({clue.number, escapedForHtml(clue.text)});
  }
  return list;
}

// "Across", or "Across:Orizzontali" for a list with a name of its own.
std::string listKey(const Puzzle& puzzle, Direction direction) {
  const std::string& name = puzzle.listName(direction);
  return std::string(direction == Direction::across ? "Across" : "Down") + (name.empty() ? "" : ":" + name);
}

}  // namespace

std::string ipuzFile(const Puzzle& puzzle) {
  Json cells = Json::array();
  Json solution = Json::array();
  for (int row = 0; row < puzzle.height(); ++row) {
    auto cellRow = Json::array();
    auto solutionRow = Json::array();
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      if (square.omitted) {
        cellRow.push_back(nullptr);
        solutionRow.push_back(nullptr);
      } else if (square.block) {
        cellRow.push_back("#");
        solutionRow.push_back("#");
      } else {
        const int number = puzzle.numberAt(row, column);
        if (square.circled || square.shaded || square.barRight || square.barBelow) {
          Json style = Json::object();
          if (square.circled) style["shapebg"] = "circle";
          if (square.shaded) style["highlight"] = true;
          if (square.barRight || square.barBelow)
            style["barred"] = std::string(square.barRight ? "R" : "") + (square.barBelow ? "B" : "");
          cellRow.push_back({{"cell", number}, {"style", style}});
        } else {
          cellRow.push_back(number);
        }
        solutionRow.push_back(square.solution);
      }
    }
    cells.push_back(cellRow);
    solution.push_back(solutionRow);
  }

  const PuzzleWords& words = puzzle.text();
  Json document = {
      {"version", "http://ipuz.org/v2"},
      {"kind", {puzzle.diagramless() ? "http://ipuz.org/crossword/diagramless#1" : "http://ipuz.org/crossword#1"}},
      {"title", escapedForHtml(words.title)},
      {"author", escapedForHtml(words.author)},
      {"copyright", escapedForHtml(words.copyright)},
      {"publisher", escapedForHtml(words.publisher)},
      {"date", ipuzDate(words.date)},
      {"notes", escapedForHtml(words.notes)},
      {"dimensions", {{"width", puzzle.width()}, {"height", puzzle.height()}}},
      {"block", "#"},
      {"empty", 0},
      {"puzzle", cells},
      {"solution", solution},
      {"clues",
       {{listKey(puzzle, Direction::across), cluesJson(puzzle.clues(Direction::across))},
        {listKey(puzzle, Direction::down), cluesJson(puzzle.clues(Direction::down))}}},
  };
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vanto
