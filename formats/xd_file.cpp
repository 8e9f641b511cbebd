// The plain-text format: a section of "Key: value" headers, the grid (one
// character a square: a capital, '#' for a block, '_' outside the shape, a
// key of the Rebus header for a rebus square, a small letter for a circled
// or shaded square), the clues ("A1. Text ~ ANSWER"), and notes. Sections are
// parted by two blank lines; the reader also takes one.
#include <algorithm>
#include <cctype>
#include <map>

#include "formats/private/grid_size.h"
#include "formats/private/text_encoding.h"
#include "formats/puzzle_file.h"
#include "puzzle/puzzle_draft.h"

namespace vanto {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// "Key: value", the key a word of letters, digits and spaces.
bool splitHeader(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 24) return false;
  for (const char c : line.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_') return false;
  }
  key = trimmed(line.substr(0, colon));
  value = trimmed(line.substr(colon + 1));
  return true;
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A clue line: a direction letter, a number, ". ", the text, " ~ " and the
// answer; false for any other line.
bool parseClue(std::string_view line, char& direction, int& number, std::string_view& text) {
  if (line.size() < 3 || (line[0] != 'A' && line[0] != 'D')) return false;
  direction = line[0];
  std::size_t i = 1;
  number = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9' && number < 100000)
    number = number * 10 + (line[i++] - '0');
  if (i == 1 || i >= line.size() || line[i] != '.') return false;
  // The answer follows the last " ~ "; a line ending in " ~" has none.
  std::string_view rest = line.substr(i + 1);
  const std::size_t tilde = rest.ends_with(" ~") ? rest.size() - 2 : rest.rfind(" ~ ");
  text = trimmed(tilde == std::string_view::npos ? rest : rest.substr(0, tilde));
  return true;
}

// The grid characters are UTF-8 characters; a square each.
std::vector<std::string_view> charactersOf(std::string_view row) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < row.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(row[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    length = std::min(length, row.size() - i);
    characters.push_back(row.substr(i, length));
    i += length;
  }
  return characters;
}

bool looksLikeGridRow(std::string_view line) {
  return !line.empty() && line.find(' ') == std::string_view::npos && line.find(':') == std::string_view::npos &&
         line.find('\t') == std::string_view::npos;
}

}  // namespace

PuzzleReading readXd(std::string_view bytes) {
  const auto refuse = [](std::string reason) { return PuzzleReading{std::nullopt, std::move(reason), {}}; };
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (!isUtf8(bytes)) return refuse("it is not UTF-8 text");
  if (bytes.find('\0') != std::string_view::npos) return refuse("it is not a text file");
  const std::vector<std::string_view> lines = linesOf(bytes);

  PuzzleDraft draft;
  std::map<std::string, std::string, std::less<>> rebus;  // key character -> letters
  bool specialShaded = false;
  std::string notesHeader;
  std::size_t at = 0;
  const auto skipBlank = [&] {
    while (at < lines.size() && lines[at].empty()) ++at;
  };

  skipBlank();
  // Headers, unless the file starts with its grid.
  std::string_view key;
  std::string_view value;
  while (at < lines.size() && !lines[at].empty() && splitHeader(lines[at], key, value)) {
    if (sameWord(key, "Title"))
      draft.words.title = value;
    else if (sameWord(key, "Author"))
      draft.words.author = value;
    else if (sameWord(key, "Copyright"))
      draft.words.copyright = value;
    else if (sameWord(key, "Publisher"))
      draft.words.publisher = value;
    else if (sameWord(key, "Date"))
      draft.words.date = value;
    else if (sameWord(key, "Notes") || sameWord(key, "Note"))
      notesHeader = value;
    else if (sameWord(key, "Special"))
      specialShaded = sameWord(value, "shaded");
    else if (sameWord(key, "Rebus")) {
      for (std::string_view rest = value; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        const std::string_view pair = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view{} : trimmed(rest.substr(space + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) return refuse("its Rebus header is not KEY=LETTERS");
        rebus[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
      }
    }
    ++at;
  }
  skipBlank();

  std::vector<std::vector<std::string_view>> rows;
  while (at < lines.size() && looksLikeGridRow(lines[at])) {
    if (rows.size() > static_cast<std::size_t>(kLargestFileSide)) break;  // too tall: the size says why
    rows.push_back(charactersOf(lines[at]));
    ++at;
  }
  if (rows.empty()) return refuse("it has no grid");
  draft.height = static_cast<int>(rows.size());
  draft.width = static_cast<int>(rows[0].size());
  for (const auto& row : rows) {
    if (static_cast<int>(row.size()) != draft.width) return refuse("its grid rows are not all the same length");
  }
  if (draft.height > kLargestFileSide) {
    draft.height = 0;  // counted only up to the limit
    for (std::size_t i = at - rows.size(); i < lines.size() && looksLikeGridRow(lines[i]); ++i) ++draft.height;
  }
  if (std::string refusal = fileGridRefusal(draft.width, draft.height); !refusal.empty())
    return refuse(std::move(refusal));

  for (const auto& row : rows) {
    for (const std::string_view cell : row) {
      PuzzleSquare square;
      const char c = cell.size() == 1 ? cell[0] : '\0';
      if (const auto entry = rebus.find(cell); entry != rebus.end()) {
        square.solution = entry->second;
      } else if (c == '#') {
        square.block = true;
      } else if (c == '_') {
        square.omitted = true;
      } else if (c >= 'A' && c <= 'Z') {
        square.solution = std::string(1, c);
      } else if (c >= 'a' && c <= 'z') {
        square.solution = std::string(1, static_cast<char>(c - 'a' + 'A'));
        (specialShaded ? square.shaded : square.circled) = true;
      } else if (c == '.') {
        return refuse("its grid has a square without a solution letter");
      } else {
        return refuse("its grid has the character '" + std::string(cell) + "', which vanto14 cannot play");
      }
      draft.squares.push_back(std::move(square));
    }
  }

  // Clues, then the notes: what follows two blank lines after the clues, or
  // any line that is no clue.
  skipBlank();
  std::string notes;
  int blankLines = 0;
  for (; at < lines.size(); ++at) {
    char direction = 0;
    int number = 0;
    std::string_view text;
    if (lines[at].empty()) {
      ++blankLines;
      continue;
    }
    const bool cluesSeen = !draft.across.empty() || !draft.down.empty();
    if (!(cluesSeen && blankLines >= 2) && parseClue(lines[at], direction, number, text)) {
      (direction == 'A' ? draft.across : draft.down).push_back({number, std::string(text)});
      blankLines = 0;
      continue;
    }
    if (!cluesSeen && looksLikeGridRow(lines[at]))
      return refuse("line " + std::to_string(at + 1) + " is a grid row apart from the grid");
    for (; at < lines.size(); ++at) {
      if (!notes.empty() || !lines[at].empty()) notes += std::string(lines[at]) + "\n";
    }
    break;
  }
  while (!notes.empty() && notes.back() == '\n') notes.pop_back();
  draft.words.notes = notes.empty() ? notesHeader : notes;
  return PuzzleReading{std::move(draft), {}, {}};
}

std::string xdFile(const Puzzle& puzzle) {
  const PuzzleWords& words = puzzle.text();
  std::string out;
  const auto header = [&out](std::string_view key, const std::string& value) {
    if (value.empty()) return;
    std::string line(value);
    std::replace(line.begin(), line.end(), '\n', ' ');
    out += std::string(key) + ": " + line + "\n";
  };
  header("Title", words.title);
  header("Author", words.author);
  header("Copyright", words.copyright);
  header("Publisher", words.publisher);
  header("Date", words.date);

  // Rebus squares get keys 1..9, then other marks; the same letters share one.
  constexpr std::string_view kKeys = kXdRebusKeys;
  std::vector<std::string> rebus;
  bool circles = false;
  bool shades = false;
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      if (square.solution.size() > 1 && std::find(rebus.begin(), rebus.end(), square.solution) == rebus.end() &&
          rebus.size() < kKeys.size()) {
        rebus.push_back(square.solution);
      }
      circles = circles || square.circled;
      shades = shades || square.shaded;
    }
  }
  if (!rebus.empty()) {
    std::string list;
    for (std::size_t i = 0; i < rebus.size(); ++i) list += (i ? " " : "") + std::string(1, kKeys[i]) + "=" + rebus[i];
    header("Rebus", list);
  }
  if (circles || shades) header("Special", circles ? "circle" : "shaded");
  out += "\n\n";

  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      if (square.omitted) {
        out += '_';
      } else if (square.block) {
        out += '#';
      } else if (square.solution.size() > 1) {
        const auto found = std::find(rebus.begin(), rebus.end(), square.solution);
        out += found == rebus.end() ? square.solution[0] : kKeys[found - rebus.begin()];
      } else if ((circles && square.circled) || (!circles && square.shaded)) {
        out += static_cast<char>(square.solution[0] - 'A' + 'a');
      } else {
        out += square.solution;
      }
    }
    out += '\n';
  }

  for (const Direction direction : {Direction::across, Direction::down}) {
    out += direction == Direction::across ? "\n\n" : "\n";
    for (const PuzzleClue& entry : puzzle.clues(direction)) {
      std::string clue = entry.text;
      std::replace(clue.begin(), clue.end(), '\n', ' ');
      out += (direction == Direction::across ? "A" : "D") + std::to_string(entry.number) + ". " + clue + " ~ " +
             answerOf(puzzle, direction, entry.number) + "\n";
    }
  }
  if (!words.notes.empty()) out += "\n\n" + words.notes + "\n";
  return out;
}

}  // namespace vanto
