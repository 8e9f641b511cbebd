// Writing the XML crossword format, unpacked: a rectangular puzzle with its
// metadata, the grid's cells (bars on their right and lower sides), one word
// per clue and the two lists of clues.
#include "formats/puzzle_file.h"

namespace vanto {

namespace {

// Serves both element text and attribute values, hence the quote; the attributes here stand in
// double quotes, so an apostrophe can stay. It reads from the input and writes to out, so the & of
// its own output is not escaped again.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

void element(std::string& out, std::string_view indent, std::string_view name, const std::string& text) {
  // An empty text leaves the element out; the reader gives empty text for a missing one.
  if (text.empty()) return;
  out += std::string(indent) + "<" + std::string(name) + ">" + escaped(text) + "</" + std::string(name) + ">\n";
}

}  // namespace

// Builds the file front to back in out, except that words and clues come from one loop: word
// elements go straight to out while the clues gather in lists, which is appended afterwards, so
// that the words stand before the clues that name them.
std::string jpzFile(const Puzzle& puzzle) {
  const PuzzleWords& words = puzzle.text();
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<crossword-compiler xmlns=\"http://crossword.info/xml/crossword-compiler\">\n"
      "<rectangular-puzzle xmlns=\"http://crossword.info/xml/rectangular-puzzle\" "
      "alphabet=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\">\n"
      "  <metadata>\n";
  element(out, "    ", "title", words.title);
  element(out, "    ", "creator", words.author);
  element(out, "    ", "copyright", words.copyright);
  element(out, "    ", "publisher", words.publisher);
  element(out, "    ", "date", words.date);
  element(out, "    ", "description", words.notes);
  out += "  </metadata>\n  <crossword>\n";
  out += "    <grid width=\"" + std::to_string(puzzle.width()) + "\" height=\"" + std::to_string(puzzle.height()) +
         "\">\n";
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      out += "      <cell x=\"" + std::to_string(column + 1) + "\" y=\"" + std::to_string(row + 1) + "\"";
      // Omitted is tested first, so a square marked both omitted and block is written as void.
      if (square.omitted) {
        out += " type=\"void\"";
      } else if (square.block) {
        out += " type=\"block\"";
      } else {
        out += " solution=\"" + escaped(square.solution) + "\"";
        if (const int number = puzzle.numberAt(row, column); number > 0)
          out += " number=\"" + std::to_string(number) + "\"";
        if (square.circled) out += " background-shape=\"circle\"";
        // The reader keeps no colour, just whether it is other than white, so this grey reads back
        // as shaded.
        if (square.shaded) out += " background-color=\"#C0C0C0\"";
        if (square.barRight) out += " right-bar=\"true\"";
        if (square.barBelow) out += " bottom-bar=\"true\"";
      }
      out += "/>\n";
    }
  }
  out += "    </grid>\n";

  // Word ids: across words from 1, down words after them.
  int id = 0;
  std::string lists;
  for (const Direction direction : {Direction::across, Direction::down}) {
    const bool across = direction == Direction::across;
    const std::string& name = puzzle.listName(direction);
    // An unnamed list gets the plain word as its title, which tells the reader the direction and
    // is not stored as a name.
    lists += "    <clues ordering=\"normal\">\n      <title><b>" +
             (name.empty() ? std::string(across ? "Across" : "Down") : escaped(name)) + "</b></title>\n";
    for (const PuzzleClue& clue : puzzle.clues(direction)) {
      ++id;
      for (const PuzzleWord& word : puzzle.words(direction)) {
        if (word.number != clue.number) continue;
        // Both ends are included and count from 1: an across word at column 2, row 0, of length 5
        // gives x="3-7" y="1". A single square gives "3-3", whose dash still tells the reader the
        // direction.
        std::string range = std::to_string((across ? word.column : word.row) + 1);
        range += '-';
        range += std::to_string((across ? word.column : word.row) + word.length);
        const std::string fixed = std::to_string((across ? word.row : word.column) + 1);
        out += "    <word id=\"" + std::to_string(id) + "\" x=\"";
        out += across ? range : fixed;
        out += "\" y=\"";
        out += across ? fixed : range;
        out += "\"/>\n";
      }
      // A clue's own label goes before its number; with neither, the attribute is left out.
      const std::string label = !clue.label.empty() ? escaped(clue.label)
                                : clue.number > 0   ? std::to_string(clue.number)
                                                    : std::string();
      lists +=
          "      <clue word=\"" + std::to_string(id) + "\"" + (label.empty() ? "" : " number=\"" + label + "\"") + ">";
      lists += escaped(clue.text);
      lists += "</clue>\n";
    }
    lists += "    </clues>\n";
  }
  out += lists + "  </crossword>\n</rectangular-puzzle>\n</crossword-compiler>\n";
  return out;
}

}  // namespace vanto
