// The plain-text format: a section of "Key: value" headers, the grid (one
// character a square: a capital, a digit or sign, '#' for a block ('.' in a
// grid without '#'), '_' outside the shape, a key of the Rebus header for a
// rebus square, a small letter for a circled or shaded square), the clues
// ("A1. Text ~ ANSWER"), and notes. Sections are parted by two blank lines
// (the reader also takes one) or headed "## Grid" and so on (xd_sections.h).
#include <algorithm>
#include <cctype>
#include <map>

#include "formats/private/grid_size.h"
#include "formats/private/reading_rules.h"
#include "formats/private/text_encoding.h"
#include "formats/private/xd_sections.h"
#include "formats/puzzle_file.h"
#include "puzzle/puzzle_draft.h"

namespace vanto {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A clue line: a direction letter, a number, ". ", the text, " ~ " and the
// answer; false for any other line. The number as printed, however long.
bool parseClue(std::string_view line, char& direction, std::string_view& number, std::string_view& text) {
  if (line.size() < 3 || (line[0] != 'A' && line[0] != 'D')) return false;
  direction = line[0];
  std::size_t i = 1;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == 1 || i >= line.size() || line[i] != '.') return false;
  number = line.substr(1, i - 1);
  // The answer follows the last " ~ "; a line ending in " ~" has none.
  std::string_view rest = line.substr(i + 1);
  const std::size_t tilde = rest.ends_with(" ~") ? rest.size() - 2 : rest.rfind(" ~ ");
  text = trimmed(tilde == std::string_view::npos ? rest : rest.substr(0, tilde));
  return true;
}

// The grid characters are UTF-8 characters; a square each.
std::size_t characterLength(std::string_view text, std::size_t at) {
  std::size_t length = 1;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead >= 0xF0)
    length = 4;
  else if (lead >= 0xE0)
    length = 3;
  else if (lead >= 0xC0)
    length = 2;
  return std::min(length, text.size() - at);
}

std::vector<std::string_view> charactersOf(std::string_view row) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < row.size();) {
    const std::size_t length = characterLength(row, i);
    characters.push_back(row.substr(i, length));
    i += length;
  }
  return characters;
}

// "1=HEART 2=DIAMOND", "1=HEART,2=DIAMOND": a key character, '=' and the
// letters, parted by spaces or commas. The key may be '=' itself.
bool readRebus(std::string_view value, std::map<std::string, std::string, std::less<>>& rebus) {
  std::size_t at = 0;
  while (at < value.size()) {
    if (value[at] == ' ' || value[at] == ',' || value[at] == '\t') {
      ++at;
      continue;
    }
    const std::size_t keyLength = characterLength(value, at);
    const std::string key(value.substr(at, keyLength));
    at += keyLength;
    if (at >= value.size() || value[at] != '=') return false;
    const std::size_t end = std::min(value.find_first_of(" ,\t", at + 1), value.size());
    std::string letters(value.substr(at + 1, end - at - 1));
    if (letters.empty()) return false;
    for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    rebus[key] = std::move(letters);
    at = end;
  }
  return true;
}

// A square's answer written as itself: a digit or a printable ASCII sign
// that marks nothing else in the grid.
bool isAnswerSign(char c) {
  return c >= '!' && c <= '~' && !std::isalpha(static_cast<unsigned char>(c)) && c != '#' && c != '_' && c != '.';
}

}  // namespace

PuzzleReading readXd(std::string_view bytes) {
  const auto refuse = [](std::string reason) { return PuzzleReading{std::nullopt, std::move(reason), {}}; };
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (!isUtf8(bytes)) return refuse("it is not UTF-8 text");
  if (bytes.find('\0') != std::string_view::npos) return refuse("it is not a text file");
  const XdSections sections = xdSectionsOf(bytes);

  PuzzleReading reading;
  PuzzleDraft draft;
  std::map<std::string, std::string, std::less<>> rebus;  // key character -> letters
  bool specialShaded = false;
  std::string notesHeader;
  std::string_view key;
  std::string_view value;
  for (const XdLine& line : sections.headers) {
    if (!splitHeader(line.text, key, value)) continue;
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
    else if (sameWord(key, "Rebus") && !readRebus(value, rebus))
      return refuse("its Rebus header is not KEY=LETTERS");
  }

  if (sections.grid.empty()) return refuse("it has no grid");
  std::vector<std::vector<std::string_view>> rows;
  for (const XdLine& line : sections.grid) {
    if (rows.size() > static_cast<std::size_t>(kLargestFileSide)) break;  // too tall: the size says why
    rows.push_back(charactersOf(line.text));
  }
  draft.height = static_cast<int>(std::min(sections.grid.size(), std::size_t{1000}));
  draft.width = static_cast<int>(rows[0].size());
  for (const auto& row : rows) {
    if (static_cast<int>(row.size()) != draft.width) return refuse("its grid rows are not all the same length");
  }
  if (std::string refusal = fileGridRefusal(draft.width, draft.height); !refusal.empty())
    return refuse(std::move(refusal));

  // A grid without '#' marks its blocks with '.', as some writers do.
  const bool dotBlocks = std::none_of(sections.grid.begin(), sections.grid.end(),
                                      [](const XdLine& line) { return line.text.find('#') != std::string_view::npos; });
  for (const auto& row : rows) {
    for (const std::string_view cell : row) {
      PuzzleSquare square;
      const char c = cell.size() == 1 ? cell[0] : '\0';
      if (const auto entry = rebus.find(cell); entry != rebus.end()) {
        square.solution = entry->second;
      } else if (c == '#' || (c == '.' && dotBlocks)) {
        square.block = true;
      } else if (c == '_') {
        square.omitted = true;
      } else if ((c >= 'A' && c <= 'Z') || isAnswerSign(c)) {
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
  // text after which no clue comes. Any other line among the clues is left
  // out with a warning; the clues go on after it.
  const std::vector<XdLine>& lines = sections.clues;
  std::vector<bool> clueAt(lines.size(), false);
  std::size_t lastClue = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char direction = 0;
    std::string_view number;
    std::string_view text;
    clueAt[i] = parseClue(lines[i].text, direction, number, text);
    if (clueAt[i]) lastClue = i;
  }
  std::string notes;
  int blankLines = 0;
  bool cluesSeen = false;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (lines[at].text.empty()) {
      ++blankLines;
      continue;
    }
    const bool notesStart = (cluesSeen && blankLines >= 2) || lastClue == lines.size() || at > lastClue;
    if (!notesStart && clueAt[at]) {
      char direction = 0;
      std::string_view number;
      std::string_view text;
      parseClue(lines[at].text, direction, number, text);
      (direction == 'A' ? draft.across : draft.down).push_back(labelledClue(number, std::string(text)));
      cluesSeen = true;
      blankLines = 0;
      continue;
    }
    if (!cluesSeen && !sections.sectioned && looksLikeGridRow(lines[at].text))
      return refuse("line " + std::to_string(lines[at].number) + " is a grid row apart from the grid");
    if (!notesStart) {
      reading.warnings.push_back("line " + std::to_string(lines[at].number) +
                                 " is not a clue (A1. CLUE ~ ANSWER); it is left out");
      blankLines = 0;
      continue;
    }
    for (; at < lines.size(); ++at) {
      if (!notes.empty() || !lines[at].text.empty()) notes += std::string(lines[at].text) + "\n";
    }
    break;
  }
  for (const XdLine& line : sections.notes) {
    if (!notes.empty() || !line.text.empty()) notes += std::string(line.text) + "\n";
  }
  while (!notes.empty() && notes.back() == '\n') notes.pop_back();
  draft.words.notes = notes.empty() ? notesHeader : notes;
  reading.draft = std::move(draft);
  return reading;
}

std::string xdRebusKeys(const Puzzle& puzzle) {
  std::string keys(kXdRebusKeys);
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const std::string& solution = puzzle.square(row, column).solution;
      if (solution.size() == 1) std::erase(keys, solution[0]);
    }
  }
  return keys;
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
  const std::string kKeys = xdRebusKeys(puzzle);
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
      } else if (((circles && square.circled) || (!circles && square.shaded)) && square.solution[0] >= 'A' &&
                 square.solution[0] <= 'Z') {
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
      if (entry.number == 0) continue;  // the format numbers every clue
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
