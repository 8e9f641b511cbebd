// Reading ipuz crosswords (JSON). Cells of "puzzle" are a clue number, the
// block mark, null for a square outside the shape, or an object with "cell"
// and "style"; cells of "solution" are letters, the block mark, null, or an
// object with "value". Styles are given in place or by name from "styles".
#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "formats/private/grid_size.h"
#include "formats/private/markup_text.h"
#include "formats/private/reading_rules.h"
#include "formats/private/text_encoding.h"
#include "formats/puzzle_file.h"

namespace vanto {

namespace {

using Json = nlohmann::json;

std::string textOf(const Json& document, const char* key) {
  const auto found = document.find(key);
  return found != document.end() && found->is_string() ? textOfMarkup(found->get_ref<const std::string&>()) : "";
}

// A cell value as text: strings as they are, numbers as digits.
std::string cellText(const Json& cell) {
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_number_integer()) return std::to_string(cell.get<long long>());
  return {};
}

const Json* member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// The style of a puzzle cell, looked up by name when it is one.
const Json* styleOf(const Json& cell, const Json& document) {
  const Json* style = member(cell, "style");
  if (style && style->is_string()) {
    const Json* styles = member(document, "styles");
    return styles ? member(*styles, style->get_ref<const std::string&>().c_str()) : nullptr;
  }
  return style && style->is_object() ? style : nullptr;
}

// The sides of a square that have bars: "barred" holds T, R, B and L (top,
// right, bottom, left), in any order and case.
std::string_view barredSides(const Json& style) {
  const Json* barred = member(style, "barred");
  return barred && barred->is_string() ? std::string_view(barred->get_ref<const std::string&>()) : std::string_view();
}

bool hasSide(std::string_view sides, char side) {
  return sides.find(side) != std::string_view::npos ||
         sides.find(static_cast<char>(side - 'A' + 'a')) != std::string_view::npos;
}

// A clue: [number, text], {"number": n, "clue": text, "label": shown}, or a
// bare text (a clue without a number). The number may be a label ("2-3").
bool readClue(const Json& entry, PuzzleClue& clue) {
  const auto take = [&clue](const Json* number, const Json& text, const Json* label) {
    clue = labelledClue(number ? cellText(*number) : std::string(), textOfMarkup(text.get_ref<const std::string&>()));
    if (label && label->is_string() && !label->get_ref<const std::string&>().empty()) {
      const std::string& shown = label->get_ref<const std::string&>();
      if (shown != std::to_string(clue.number)) clue.label = shown;
    }
  };
  if (entry.is_array() && entry.size() >= 2 && entry[1].is_string()) {
    take(&entry[0], entry[1], nullptr);
    return true;
  }
  if (entry.is_object()) {
    const Json* text = member(entry, "clue");
    if (!text || !text->is_string()) return false;
    take(member(entry, "number"), *text, member(entry, "label"));
    return true;
  }
  if (entry.is_string()) {
    take(nullptr, entry, nullptr);
    return true;
  }
  return false;
}

// The kind a PuzzleKind names: "http://ipuz.org/crossword/arrowword#1" is
// "arrowword", "http://ipuz.org/sudoku#1" is "sudoku", the plain crossword
// and the cryptic and diagramless ones (which play as crosswords) are
// "crossword".
std::string kindName(std::string_view uri) {
  constexpr std::string_view kSite = "http://ipuz.org/";
  if (!uri.starts_with(kSite)) return {};
  uri.remove_prefix(kSite.size());
  uri = uri.substr(0, uri.find('#'));
  if (uri == "crossword" || uri == "crossword/crypticcrossword" || uri == "crossword/diagramless") return "crossword";
  const std::size_t slash = uri.rfind('/');
  return std::string(slash == std::string_view::npos ? uri : uri.substr(slash + 1));
}

// A coded puzzle numbers its squares by their letters: the same number in
// more than one square.
bool numbersRepeat(const Json& puzzle) {
  std::vector<bool> seen;
  for (const Json& row : puzzle) {
    for (const Json& cell : row) {
      const Json* inner = member(cell, "cell");
      const Json& mark = inner ? *inner : cell;
      if (!mark.is_number_integer()) continue;
      const long long number = mark.get<long long>();
      if (number < 1 || number > 100000) continue;
      if (seen.size() <= static_cast<std::size_t>(number)) seen.resize(static_cast<std::size_t>(number) + 1);
      if (seen[static_cast<std::size_t>(number)]) return true;
      seen[static_cast<std::size_t>(number)] = true;
    }
  }
  return false;
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// ipuz dates are mm/dd/yyyy; a puzzle shows its date as printed on its page,
// "05/22/1995" as "May 22, 1995". Any other date is shown as it is.
std::string printedDate(const std::string& date) {
  static constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                               "May",       "June",     "July",     "August",
                                                               "September", "October",  "November", "December"};
  const auto digits = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t k = from; k < from + count; ++k) {
      if (date[k] < '0' || date[k] > '9') return -1;
      value = value * 10 + (date[k] - '0');
    }
    return value;
  };
  if (date.size() != 10 || date[2] != '/' || date[5] != '/') return date;
  const int month = digits(0, 2), day = digits(3, 2), year = digits(6, 4);
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0) return date;
  return std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(day) + ", " + date.substr(6);
}

}  // namespace

PuzzleReading readIpuz(std::string_view bytes) {
  const auto refuse = [](std::string reason) { return PuzzleReading{std::nullopt, std::move(reason), {}}; };
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // Some files wrap the document as ipuz({...}).
  if (const std::size_t open = bytes.find_first_not_of(" \t\r\n");
      open != std::string_view::npos && bytes.substr(open).starts_with("ipuz(")) {
    const std::size_t close = bytes.rfind(')');
    if (close == std::string_view::npos || close < open + 5) return refuse("its ipuz( wrapper is not closed");
    bytes = bytes.substr(open + 5, close - open - 5);
  }
  if (!isUtf8(bytes)) return refuse("it is not UTF-8 text");
  const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (document.is_discarded() || !document.is_object()) return refuse("it is not a JSON document");

  const Json* kinds = member(document, "kind");
  bool crossword = false;
  std::string other;
  PuzzleDraft draft;
  if (kinds && kinds->is_array()) {
    for (const Json& kind : *kinds) {
      if (!kind.is_string()) continue;
      if (kind.get_ref<const std::string&>().starts_with("http://ipuz.org/crossword/diagramless"))
        draft.diagramless = true;
      const std::string name = kindName(kind.get_ref<const std::string&>());
      const bool variant = kind.get_ref<const std::string&>().starts_with("http://ipuz.org/crossword/");
      if (name == "crossword") {
        crossword = true;
      } else if (variant && !name.empty()) {
        return refuse(kindRefusal(name));
      } else if (other.empty()) {
        other = name;
      }
    }
  }
  if (!crossword) return refuse(other.empty() ? "it is an ipuz puzzle, but not a crossword" : kindRefusal(other));

  const Json* dimensions = member(document, "dimensions");
  const Json* width = dimensions ? member(*dimensions, "width") : nullptr;
  const Json* height = dimensions ? member(*dimensions, "height") : nullptr;
  if (!width || !height || !width->is_number_integer() || !height->is_number_integer())
    return refuse("it does not give its dimensions");
  const long long w = width->get<long long>();
  const long long h = height->get<long long>();
  if (std::string refusal = fileGridRefusal(w, h); !refusal.empty()) return refuse(std::move(refusal));
  draft.width = static_cast<int>(w);
  draft.height = static_cast<int>(h);

  const Json* blockMark = member(document, "block");
  const std::string block = blockMark ? cellText(*blockMark) : "#";
  const Json* puzzle = member(document, "puzzle");
  const Json* solution = member(document, "solution");
  if (!puzzle || !puzzle->is_array()) return refuse("it has no puzzle grid");
  if (!solution || !solution->is_array()) return refuse("it has no solution");
  const auto rowsFit = [&](const Json& rows) {
    if (rows.size() != static_cast<std::size_t>(draft.height)) return false;
    for (const Json& row : rows) {
      if (!row.is_array() || row.size() != static_cast<std::size_t>(draft.width)) return false;
    }
    return true;
  };
  if (!rowsFit(*puzzle)) return refuse("its puzzle grid does not have the size it gives");
  if (!rowsFit(*solution)) return refuse("its solution does not have the size it gives");
  if (numbersRepeat(*puzzle)) return refuse(kindRefusal("coded"));

  // Bars on a top or left edge are set on the neighbour once it is read.
  std::vector<std::size_t> barsAbove;
  std::vector<std::size_t> barsLeft;

  for (int row = 0; row < draft.height; ++row) {
    for (int column = 0; column < draft.width; ++column) {
      const Json& cell = (*puzzle)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      const Json& answer = (*solution)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      PuzzleSquare square;
      const Json* inner = member(cell, "cell");
      const Json& mark = inner ? *inner : cell;
      if (cell.is_null() || mark.is_null()) {
        square.omitted = true;
      } else if (cellText(mark) == block) {
        square.block = true;
        const Json* value = member(answer, "value");
        const std::string letters = cellText(value ? *value : answer);
        if (!letters.empty() && letters != block)
          return refuse(blockWithoutSolution(static_cast<std::size_t>(row * draft.width + column), draft.width));
      } else {
        if (const Json* style = styleOf(cell, document)) {
          const std::string_view sides = barredSides(*style);
          square.barRight = hasSide(sides, 'R');
          square.barBelow = hasSide(sides, 'B');
          const std::size_t at = static_cast<std::size_t>(row * draft.width + column);
          if (hasSide(sides, 'T') && row > 0) barsAbove.push_back(at - static_cast<std::size_t>(draft.width));
          if (hasSide(sides, 'L') && column > 0) barsLeft.push_back(at - 1);
          const Json* shape = member(*style, "shapebg");
          square.circled = shape && shape->is_string() && shape->get_ref<const std::string&>() == "circle";
          const Json* highlight = member(*style, "highlight");
          square.shaded = highlight && highlight->is_boolean() && highlight->get<bool>();
        }
        const Json* value = member(answer, "value");
        std::string letters = cellText(value ? *value : answer);
        for (char& c : letters) {
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        if (letters == block) letters.clear();
        square.solution = std::move(letters);
      }
      draft.squares.push_back(std::move(square));
    }
  }
  for (const std::size_t at : barsAbove) draft.squares[at].barBelow = true;
  for (const std::size_t at : barsLeft) draft.squares[at].barRight = true;

  // Lists are "Across" and "Down", each perhaps with a name of its own
  // ("Across:Orizzontali"); a puzzle with lists of other directions is a
  // variety puzzle.
  if (const Json* clues = member(document, "clues"); clues && clues->is_object()) {
    std::vector<std::string> others;
    for (const auto& [name, list] : clues->items()) {
      const std::size_t colon = name.find(':');
      const std::string direction = name.substr(0, colon);
      const std::string shown = colon == std::string::npos ? std::string() : name.substr(colon + 1);
      const bool across = sameWord(direction, "Across");
      if (!across && !sameWord(direction, "Down")) {
        if (list.is_array() && !list.empty()) others.push_back(shown.empty() ? direction : shown);
        continue;
      }
      if (!list.is_array()) continue;
      std::vector<PuzzleClue>* into = across ? &draft.across : &draft.down;
      if (!sameWord(shown, direction)) (across ? draft.acrossName : draft.downName) = shown;
      for (const Json& entry : list) {
        PuzzleClue clue;
        if (readClue(entry, clue)) into->push_back(std::move(clue));
      }
    }
    if (!others.empty()) return refuse(varietyListsRefusal(others));
  }

  draft.words.title = textOf(document, "title");
  draft.words.author = textOf(document, "author");
  draft.words.copyright = textOf(document, "copyright");
  draft.words.publisher = textOf(document, "publisher");
  draft.words.date = printedDate(textOf(document, "date"));
  draft.words.notes = textOf(document, "notes");
  if (draft.words.notes.empty()) draft.words.notes = textOf(document, "intro");
  return PuzzleReading{std::move(draft), {}, {}};
}

}  // namespace vanto
