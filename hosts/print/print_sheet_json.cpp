/*
 * Turns a printed sheet into JSON text and back. The writer appends to one growing string and
 * reads off its last character whether a key needs a comma, so nothing else tracks the nesting.
 * The reader parses the whole text first, then takes fields by name: flags, numbers and the
 * sheet's texts fall back to false, 0 or empty when absent or of another kind, while the arrays of
 * squares and clues must have their shape. The size is checked last, against the squares actually
 * read.
 */
#include "hosts/print/print_sheet_json.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace vanto {

namespace {

// A sheet comes from the program, which prints any grid the crossword files
// carry (up to 255 squares a side); past that the JSON is not a sheet.
constexpr int kLargestSheetSide = 255;

using nlohmann::json;

// Written by hand, key by key in the order the reader below names them; the
// JSON library only reads (the page's module then carries none of it).
void appendKey(std::string& out, const char* name) {
  // After an opening brace the first key takes no comma; after a finished value the last character
  // is a quote, a digit, a letter or a closing bracket. The string must not be empty here, since
  // back() needs a character.
  if (out.back() != '{') out += ',';
  appendJsonString(out, name);
  out += ':';
}

// What is left out reads back as the same value: a circled square numbered 12 becomes
// {"circled":true,"number":12} and comes back with its other flags false.
void appendSquare(std::string& out, const PrintSquare& square) {
  out += '{';
  auto flag = [&out](const char* name, bool on) {
    if (!on) return;
    appendKey(out, name);
    out += "true";
  };
  flag("block", square.block);
  flag("omitted", square.omitted);
  flag("circled", square.circled);
  flag("shaded", square.shaded);
  flag("barRight", square.barRight);
  flag("barBelow", square.barBelow);
  if (square.number != 0) {
    appendKey(out, "number");
    out += std::to_string(square.number);
  }
  if (!square.solution.empty()) {
    appendKey(out, "solution");
    appendJsonString(out, square.solution);
  }
  out += '}';
}

bool flagOf(const json& in, const char* name) {
  const auto found = in.find(name);
  return found != in.end() && found->is_boolean() && found->get<bool>();
}

int numberOf(const json& in, const char* name) {
  // A number written with a fraction, such as 15.0, is no integer to the library and gives 0, as a
  // missing one does; a width or height of 0 is then refused by the size check.
  const auto found = in.find(name);
  return found != in.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string textOf(const json& in, const char* name) {
  const auto found = in.find(name);
  return found != in.end() && found->is_string() ? found->get<std::string>() : std::string();
}

PrintSquare squareOf(const json& in) {
  PrintSquare square;
  square.block = flagOf(in, "block");
  square.omitted = flagOf(in, "omitted");
  square.circled = flagOf(in, "circled");
  square.shaded = flagOf(in, "shaded");
  square.barRight = flagOf(in, "barRight");
  square.barBelow = flagOf(in, "barBelow");
  square.number = numberOf(in, "number");
  square.solution = textOf(in, "solution");
  return square;
}

// A clue list: {"heading": TEXT, "clues": [[NUMBER, TEXT], ...]}.
bool clueListOf(const json& in, PrintClueList& list) {
  // The key is looked for before it is indexed, because operator[] on a const object needs the key
  // to exist.
  if (!in.is_object() || !in.contains("clues") || !in["clues"].is_array()) return false;
  list.heading = textOf(in, "heading");
  for (const json& clue : in["clues"]) {
    if (!clue.is_array() || clue.size() != 2 || !clue[0].is_number_integer() || !clue[1].is_string()) return false;
    list.clues.push_back({clue[0].get<int>(), clue[1].get<std::string>()});
  }
  return true;
}

}  // namespace

std::string printSheetJson(const PrintSheet& sheet) {
  std::string out = "{";
  auto text = [&out](const char* name, const std::string& value) {
    appendKey(out, name);
    appendJsonString(out, value);
  };
  auto number = [&out](const char* name, int value) {
    appendKey(out, name);
    out += std::to_string(value);
  };
  text("title", sheet.title);
  text("byline", sheet.byline);
  text("copyright", sheet.copyright);
  text("notes", sheet.notes);
  number("width", sheet.width);
  number("height", sheet.height);
  appendKey(out, "squares");
  out += '[';
  for (std::size_t k = 0; k < sheet.squares.size(); ++k) {
    if (k > 0) out += ',';
    appendSquare(out, sheet.squares[k]);
  }
  out += ']';
  appendKey(out, "clueLists");
  out += '[';
  for (std::size_t k = 0; k < sheet.clueLists.size(); ++k) {
    const PrintClueList& list = sheet.clueLists[k];
    // The new brace is now the last character, so the heading's key gets no comma although other
    // keys of the sheet came before it.
    out += k > 0 ? ",{" : "{";
    text("heading", list.heading);
    appendKey(out, "clues");
    out += '[';
    for (std::size_t c = 0; c < list.clues.size(); ++c) {
      out += c > 0 ? ",[" : "[";
      out += std::to_string(list.clues[c].number);
      out += ',';
      appendJsonString(out, list.clues[c].text);
      out += ']';
    }
    out += "]}";
  }
  out += ']';
  appendKey(out, "withSolution");
  out += sheet.withSolution ? "true" : "false";
  return out + "}";
}

std::optional<PrintSheet> printSheetFromJson(std::string_view text, std::string& reason) {
  // With exceptions turned off, broken JSON comes back as a discarded value to test instead of a
  // throw.
  const json in = json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) {
    reason = "the sheet is not a JSON object";
    return std::nullopt;
  }
  PrintSheet sheet;
  sheet.title = textOf(in, "title");
  sheet.byline = textOf(in, "byline");
  sheet.copyright = textOf(in, "copyright");
  sheet.notes = textOf(in, "notes");
  sheet.width = numberOf(in, "width");
  sheet.height = numberOf(in, "height");
  sheet.withSolution = flagOf(in, "withSolution");
  const auto squares = in.find("squares");
  const auto lists = in.find("clueLists");
  if (squares == in.end() || !squares->is_array() || lists == in.end() || !lists->is_array()) {
    reason = "the sheet has no squares or no clues";
    return std::nullopt;
  }
  for (const json& square : *squares) {
    if (!square.is_object()) {
      reason = "a square of the sheet is not an object";
      return std::nullopt;
    }
    sheet.squares.push_back(squareOf(square));
  }
  for (const json& list : *lists) {
    if (!clueListOf(list, sheet.clueLists.emplace_back())) {
      reason = "a clue list of the sheet is not [number, text] pairs under a heading";
      return std::nullopt;
    }
  }
  // PrintSheet::square() indexes row * width + column unchecked, so the count must match exactly:
  // 15 by 15 needs 225 squares. Testing the sides first keeps a negative one out of the unsigned
  // product.
  if (sheet.width < 1 || sheet.height < 1 || sheet.width > kLargestSheetSide || sheet.height > kLargestSheetSide ||
      sheet.squares.size() != static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height)) {
    reason = "the sheet's squares do not fill its grid";
    return std::nullopt;
  }
  return sheet;
}

}  // namespace vanto
