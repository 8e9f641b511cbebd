// The puzzle as ipuz, the open JSON crossword format.
#include <nlohmann/json.hpp>

#include "art/credits.h"
#include "hosts/formats/export_puzzle.h"

namespace vanto {

namespace {

// A braced list becomes a JSON object only when each element is itself a pair starting with a
// string, so a number and a text stay an array, such as [1, "text"]. Starting from array() makes
// an empty clue list [] instead of null.
nlohmann::ordered_json cluesJson(const std::vector<NumberedClue>& clues) {
  auto list = nlohmann::ordered_json::array();
  for (const NumberedClue& clue : clues) {
    list.push_back({clue.number, clue.text});
  }
  return list;
}

}  // namespace

std::string ipuzText(const PuzzleSheet& sheet) {
  nlohmann::ordered_json puzzle = nlohmann::ordered_json::array();
  nlohmann::ordered_json solution = nlohmann::ordered_json::array();
  for (int row = 0; row < sheet.height; ++row) {
    auto puzzleRow = nlohmann::ordered_json::array();
    auto solutionRow = nlohmann::ordered_json::array();
    for (int column = 0; column < sheet.width; ++column) {
      // Both tables are indexed by the sheet's width and height, so each row must hold one char
      // and one number per column.
      const char letter = sheet.solutionRows[row][column];
      if (letter == '#') {
        puzzleRow.push_back("#");
        solutionRow.push_back("#");
      } else {
        puzzleRow.push_back(sheet.numbers[row][column]);
        // A bare char would be stored as a number, 'A' as 65, so the letter is made a string
        // first.
        solutionRow.push_back(std::string(1, letter));
      }
    }
    puzzle.push_back(puzzleRow);
    solution.push_back(solutionRow);
  }

  nlohmann::ordered_json document = {
      {"version", "http://ipuz.org/v2"},
      {"kind", {"http://ipuz.org/crossword#1"}},
      {"title", sheet.title},
      {"author", sheet.author},
      {"copyright", sheet.copyright},
      {"publisher", sheet.publisher},
      {"date", kPuzzleDateNumbers},
      {"notes", sheet.notes},
      {"dimensions", {{"width", sheet.width}, {"height", sheet.height}}},
      {"block", "#"},
      {"empty", 0},
      {"puzzle", puzzle},
      {"solution", solution},
      {"clues", {{"Across", cluesJson(sheet.across)}, {"Down", cluesJson(sheet.down)}}},
  };
  // ordered_json keeps the keys in the order written above. dump throws on text that is not valid
  // UTF-8, so the sheet's strings must be UTF-8.
  return document.dump(2) + "\n";
}

}  // namespace vanto
