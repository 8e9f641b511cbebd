// Reading the XML crossword format, plain or zip-packed: a rectangular
// puzzle holding a crossword, its grid of cells (x and y from 1; type block
// or void; solution, number, background-shape, bars on its sides), its words
// and two lists of clues, and the metadata's title, creator, copyright and
// description.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "formats/private/grid_size.h"
#include "formats/private/inflate.h"
#include "formats/private/markup_text.h"
#include "formats/private/reading_rules.h"
#include "formats/private/text_encoding.h"
#include "formats/private/xml_reader.h"
#include "formats/puzzle_file.h"

namespace vanto {

namespace {

// Gives -1 unless the whole text is one decimal int: empty text, "12a", " 5", "+5" and a number
// too big for int all end there. A negative number comes back as itself, so callers test for
// values below 1 rather than for -1.
int numberOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : -1;
}

// Lowercases its own copy of text but not word, so word must be passed in lower case: "ACROSS
// CLUES" contains "across".
bool contains(std::string text, std::string_view word) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(word) != std::string::npos;
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool isTrue(std::string_view value) { return value == "true" || value == "1"; }

// A word's direction from its cells: x a range and y one row is across.
std::optional<Direction> wordDirection(const XmlElement& word) {
  const std::string_view x = word.attribute("x");
  const std::string_view y = word.attribute("y");
  if (!x.empty() && !y.empty()) {
    // With x="3-7" and y="1" the dash in x alone says across. Dashes in both or in neither leave
    // the question to the cells below.
    if (x.find('-') != std::string_view::npos && y.find('-') == std::string_view::npos) return Direction::across;
    if (y.find('-') != std::string_view::npos && x.find('-') == std::string_view::npos) return Direction::down;
  }
  const auto cells = word.childrenNamed("cells");
  if (cells.size() >= 2) {
    // The first two cells speak for the whole word; their values are compared as text, unparsed.
    if (cells[0]->attribute("y") == cells[1]->attribute("y")) return Direction::across;
    if (cells[0]->attribute("x") == cells[1]->attribute("x")) return Direction::down;
  }
  return std::nullopt;
}

// A null element gives empty text, so callers can pass the result of child() without checking it.
std::string textOf(const XmlElement* element) {
  return element ? collapseSpaces(element->textContent()) : std::string();
}

}  // namespace

// Works in stages, each resting on the one before: unpack, settle the encoding, parse, check the
// grid, place the cells, then sort the clues. The first fault returns through refuse, with a
// reason and no puzzle; a draft is handed over only when the end is reached.
PuzzleReading readJpz(std::string_view bytes) {
  const auto refuse = [](std::string reason) { return PuzzleReading{std::nullopt, std::move(reason), {}}; };
  std::string unpacked;
  if (bytes.starts_with("PK\x03\x04")) {
    std::string reason;
    std::optional<std::string> member = zipMember(bytes, kLargestPuzzleFile, reason);
    if (!member) return refuse(reason);
    unpacked = std::move(*member);
    // bytes is now a view into unpacked, and later perhaps into converted; both are declared at
    // function level so that they outlive the parsing.
    bytes = unpacked;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // The declaration names the encoding; files that say ISO-8859-1 (or say
  // nothing and are not UTF-8) are read as Windows-1252.
  std::string converted;
  if (!isUtf8(bytes)) {
    converted = utf8FromWindows1252(bytes);
    bytes = converted;
  }
  std::string reason;
  const std::optional<XmlElement> document = readXml(bytes, reason);
  if (!document) return refuse(reason);

  const XmlElement* puzzle = document->name == "rectangular-puzzle" ? &*document : document->find("rectangular-puzzle");
  if (!puzzle) return refuse("it is XML, but not a crossword");
  const XmlElement* crossword = puzzle->child("crossword");
  if (!crossword) {
    for (const char* other : {"coded", "word-search", "sudoku", "acrostic"}) {
      if (puzzle->child(other)) return refuse(kindRefusal(other));
    }
    return refuse("it holds no crossword");
  }
  const XmlElement* grid = crossword->child("grid");
  if (!grid) return refuse("its crossword has no grid");

  PuzzleDraft draft;
  draft.width = numberOf(grid->attribute("width"));
  draft.height = numberOf(grid->attribute("height"));
  // A missing or unreadable side is -1 here and is refused too. Past this check both sides are at
  // most 255, so the product below is at most 65025 and fits an int.
  if (std::string refusal = fileGridRefusal(draft.width, draft.height); !refusal.empty())
    return refuse(std::move(refusal));
  const std::size_t count = static_cast<std::size_t>(draft.width * draft.height);
  draft.squares.assign(count, PuzzleSquare{});
  // Kept apart from squares because a bar can be written into a square before its own cell is
  // read.
  std::vector<bool> seen(count, false);
  for (const XmlElement* cell : grid->childrenNamed("cell")) {
    const int x = numberOf(cell->attribute("x"));
    const int y = numberOf(cell->attribute("y"));
    if (x < 1 || y < 1 || x > draft.width || y > draft.height) return refuse("a cell lies outside its grid");
    // Squares run row by row from the top left: in a grid 15 wide, x=3 and y=2 give 1 * 15 + 2 =
    // 17.
    const std::size_t at = static_cast<std::size_t>((y - 1) * draft.width + (x - 1));
    if (seen[at]) return refuse("a cell of its grid is given twice");
    seen[at] = true;
    // Bars on a top or left edge are the neighbour's lower or right ones.
    PuzzleSquare& square = draft.squares[at];
    // Or-ed with what is there, since a neighbour read earlier may have set the bar; plain
    // assignment would erase it.
    square.barRight = square.barRight || isTrue(cell->attribute("right-bar"));
    square.barBelow = square.barBelow || isTrue(cell->attribute("bottom-bar"));
    // The tests y > 1 and x > 1 pass over bars on the grid's outer edge. Without them the index
    // would fall before the first square, or a left bar would land on the last square of the row
    // above.
    if (y > 1 && isTrue(cell->attribute("top-bar")))
      draft.squares[at - static_cast<std::size_t>(draft.width)].barBelow = true;
    if (x > 1 && isTrue(cell->attribute("left-bar"))) draft.squares[at - 1].barRight = true;
    const std::string_view type = cell->attribute("type");
    if (type == "block") {
      square.block = true;
    } else if (type == "void") {
      square.omitted = true;
    } else {
      std::string letters(cell->attribute("solution"));
      for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      square.solution = std::move(letters);
      square.circled = cell->attribute("background-shape") == "circle";
      const std::string_view colour = cell->attribute("background-color");
      square.shaded = !colour.empty() && colour != "#FFFFFF" && colour != "#ffffff";
    }
  }
  // Positions were checked for range and repeats, so a false left here is a square with no cell.
  // Gaps in a grid's shape must be given as void cells.
  if (std::find(seen.begin(), seen.end(), false) != seen.end()) return refuse("its grid leaves out some cells");

  // Clues name their word; the word tells the direction. A list's title
  // ("Across", "Down") settles it where the words do not; a list that is
  // neither (titled "Rows", "Bands") makes a variety puzzle.
  std::vector<std::pair<std::string, std::optional<Direction>>> words;
  for (const XmlElement* word : crossword->childrenNamed("word"))
    words.emplace_back(std::string(word->attribute("id")), wordDirection(*word));
  // An unknown id and a word without a clear direction both give nothing, and the callers treat
  // them alike. When an id is repeated, the first word wins.
  const auto wordWayOf = [&words](std::string_view id) -> std::optional<Direction> {
    for (const auto& [wordId, way] : words) {
      if (wordId == id) return way;
    }
    return std::nullopt;
  };
  const auto lists = crossword->childrenNamed("clues");
  std::vector<std::string> others;
  for (std::size_t index = 0; index < lists.size(); ++index) {
    const std::string title = textOf(lists[index]->child("title"));
    const auto clues = lists[index]->childrenNamed("clue");
    std::optional<Direction> listDirection;
    // The title outranks the words: once it says across or down, the clues' words are not looked
    // up. A title with both counts as across, which is tried first.
    if (contains(title, "across")) {
      listDirection = Direction::across;
    } else if (contains(title, "down")) {
      listDirection = Direction::down;
    } else if (!title.empty() && !clues.empty()) {
      // A list of a name of its own plays when its words all run one way
      // (a clue without a word has no say).
      bool mixed = false;
      for (const XmlElement* clue : clues) {
        const std::optional<Direction> way = wordWayOf(clue->attribute("word"));
        if (way && listDirection && way != listDirection) mixed = true;
        if (way) listDirection = way;
      }
      if (mixed || !listDirection) {
        // Goes on to the next list instead of refusing at once, so that the refusal can name all
        // such lists.
        others.push_back(title);
        continue;
      }
    } else if (title.empty() && lists.size() == 2) {
      // With two lists, an untitled one takes its direction from its place: first across, second
      // down.
      listDirection = index == 0 ? Direction::across : Direction::down;
    }
    // A list's name is kept only when it differs from the plain word: "ACROSS" is not stored,
    // "Across clues" is.
    if (listDirection && !title.empty() && !sameWord(title, *listDirection == Direction::across ? "Across" : "Down"))
      (*listDirection == Direction::across ? draft.acrossName : draft.downName) = title;
    for (const XmlElement* clue : clues) {
      std::optional<Direction> direction = listDirection;
      // Needed for an untitled list that is not one of two: each clue then goes by its own word,
      // and one whose word gives no direction is left out.
      if (!direction) direction = wordWayOf(clue->attribute("word"));
      if (!direction) continue;
      (*direction == Direction::across ? draft.across : draft.down)
          .push_back(labelledClue(clue->attribute("number"), textOf(clue)));
    }
  }
  if (!others.empty()) return refuse(varietyListsRefusal(others));

  const XmlElement* metadata = puzzle->child("metadata");
  if (metadata) {
    draft.words.title = textOf(metadata->child("title"));
    draft.words.author = textOf(metadata->child("creator"));
    draft.words.copyright = textOf(metadata->child("copyright"));
    draft.words.publisher = textOf(metadata->child("publisher"));
    draft.words.date = textOf(metadata->child("date"));
    draft.words.notes = textOf(metadata->child("description"));
  }
  if (draft.words.notes.empty()) draft.words.notes = textOf(puzzle->child("instructions"));
  return PuzzleReading{std::move(draft), {}, {}};
}

}  // namespace vanto
