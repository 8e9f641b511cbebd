// The per-puzzle saved game: its name, its digest and its text.
#include "hosts/files/puzzle_save.h"

#include <dirent.h>

#include <charconv>

#include "flow/save_file.h"
#include "hosts/files/damaged_save.h"
#include "hosts/files/save_folder.h"
#include "puzzle/cell_entry.h"

namespace vanto {

namespace {

constexpr std::string_view kFirstLine = "vanto14 saved game 2";
constexpr std::string_view kUncheckedFirstLine = "vanto14 saved game";  // written before the check
constexpr std::string_view kCheckKey = "check: ";
constexpr std::size_t kLongestStem = 40;

// Running hash that puzzleDigest feeds. The order and framing of what is added decide the result,
// so changing either gives a puzzle another digest and its existing saves no longer match.
struct Fnv {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  void add(std::string_view bytes) {
    for (const char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3ULL;
    }
  }
  // The ';' marks where a number ends: 1 then 23 adds "1;23;", while 12 then 3 adds "12;3;".
  void addNumber(long long value) { add(std::to_string(value) + ";"); }
  // The length goes first so that neighbouring texts cannot run together: "AB", "C" adds
  // "2;AB1;C", but "A", "BC" adds "1;A2;BC".
  void addText(std::string_view text) {
    addNumber(static_cast<long long>(text.size()));
    add(text);
  }
};

std::string stemOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Cuts the last ending only, and not a leading dot: "a.b.puz" becomes "a.b" and finally "a_b",
  // while ".puz" becomes "_puz".
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string stem;
  for (const char c : name) {
    if (stem.size() >= kLongestStem) break;
    const bool kept =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    // Works byte by byte, so a character of two UTF-8 bytes turns into two underscores.
    stem += kept ? c : '_';
  }
  // Reached with an empty path or one that ends in a slash.
  return stem.empty() ? std::string("puzzle") : stem;
}

// The next line, without its LF; false when no LF ends it.
bool nextLine(std::string_view& text, std::string_view& line) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return true;
}

// The value after "KEY: " on the next line, or none.
bool field(std::string_view& text, std::string_view key, std::string_view& value) {
  std::string_view line;
  if (!nextLine(text, line) || !line.starts_with(key) || line.substr(key.size(), 2) != ": ") return false;
  value = line.substr(key.size() + 2);
  return true;
}

// The cursor square as the writer puts it (digits, no leading zero, a white
// square), or 0.
int cursorOf(std::string_view& text, int whiteSquares) {
  std::string_view value;
  if (!field(text, "cursor", value) || value.empty() || value.front() == '0') return 0;
  int cursor = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), cursor);
  if (error != std::errc{} || end != value.data() + value.size() || cursor < 1 || cursor > whiteSquares) return 0;
  return cursor;
}

std::string sizeText(const Puzzle& puzzle) {
  return std::to_string(puzzle.width()) + "x" + std::to_string(puzzle.height());
}

std::string checkOf(std::string_view text) {
  Fnv fnv;
  fnv.add(text);
  return digestText(fnv.hash);
}

// The text with LF line ends where every line of it ends in CR LF (a file
// carried through a system that writes those); otherwise as it is.
std::string withLineFeeds(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1), ++lines) {
    if (at == 0 || text[at - 1] != '\r') return std::string(text);
  }
  if (lines == 0) return std::string(text);
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) plain += text[k];
  }
  return plain;
}

// An entry in brackets, each ')' in it doubled: what follows a square is never
// a ')', so the first ')' not doubled closes it.
std::string bracketed(std::string_view characters) {
  std::string text = "(";
  for (const char c : characters) text += c == ')' ? std::string("))") : std::string(1, c);
  return text + ")";
}

// The entry of a square in brackets at the start of the line, which loses it
// and its brackets; empty when there is none.
std::string unbracketed(std::string_view& line) {
  std::string characters;
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] != ')') {
      characters += line[at];
    } else if (at + 1 < line.size() && line[at + 1] == ')') {
      characters += ')';
      ++at;
    } else {
      line.remove_prefix(at + 1);
      return characters;
    }
  }
  return {};
}

// One row exactly as the writer puts it: a '#' for each block and for each
// white square '.', a capital, or in brackets a digit, a sign or several
// characters (up to CellEntry::kMostLetters).
bool readRow(const Puzzle& puzzle, int row, std::string_view line, std::string& squares, std::string& rebus) {
  for (int column = 0; column < puzzle.width(); ++column) {
    if (line.empty()) return false;
    const int cell = puzzle.cellAt(row, column);
    const char first = line.front();
    if (cell == 0) {
      if (first != '#') return false;
      line.remove_prefix(1);
      continue;
    }
    std::string letters(line.substr(0, 1));
    if (first == '(') {
      letters = unbracketed(line);
      const CellEntry entry = CellEntry::ofLetters(letters);
      if (entry.empty() || (!entry.rebus() && CellEntry::isCapital(entry.letter()))) return false;
      if (entry.rebus()) rebus += " " + std::to_string(cell) + "=" + letters;
    } else {
      if (first != '.' && !CellEntry::isCapital(first)) return false;
      line.remove_prefix(1);
    }
    if (first != '.') squares[static_cast<std::size_t>(cell - 1)] = letters.front();
  }
  return line.empty();
}

}  // namespace

std::uint64_t puzzleDigest(const Puzzle& puzzle) {
  Fnv fnv;
  fnv.addNumber(puzzle.width());
  fnv.addNumber(puzzle.height());
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      fnv.addNumber(square.block ? 1 : square.circled ? 2 : 0);
      fnv.addText(square.solution);
      // Bars divide the words: a barred grid's game is not the same grid's
      // without them. A square without bars adds nothing, so the names of
      // games of grids without bars stay as they are.
      if (square.barRight || square.barBelow) fnv.addNumber(3 + (square.barRight ? 1 : 0) + (square.barBelow ? 2 : 0));
    }
  }
  for (const Direction direction : {Direction::across, Direction::down}) {
    fnv.addNumber(direction == Direction::across ? 0 : 1);
    for (const PuzzleClue& clue : puzzle.clues(direction)) {
      fnv.addNumber(clue.number);
      fnv.addText(clue.text);
    }
  }
  return fnv.hash;
}

std::string digestText(std::uint64_t digest) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the right, taking the lowest four bits each time; the leading zeros stay, which
  // keeps the width fixed for the file name and for the comparison in classicBytesOf.
  for (int i = 15; i >= 0; --i, digest >>= 4) text[static_cast<std::size_t>(i)] = kHex[digest & 0xF];
  return text;
}

std::string puzzleSaveName(std::string_view puzzlePath, const Puzzle& puzzle) {
  return stemOf(puzzlePath) + "-" + digestText(puzzleDigest(puzzle)) + ".sav";
}

// The exact name wins wherever it turns up in the listing. Otherwise the first entry with the
// right digest is taken, in whatever order readdir gives. With no match, or a folder that cannot
// be opened, the result is the path where a new save belongs, so it need not exist.
std::string findPuzzleSave(const std::string& folder, std::string_view puzzlePath, const Puzzle& puzzle) {
  const std::string wanted = puzzleSaveName(puzzlePath, puzzle);
  const std::string ending = "-" + digestText(puzzleDigest(puzzle)) + ".sav";
  std::string found;
  if (DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str())) {
    while (const dirent* entry = ::readdir(directory)) {
      const std::string_view name = entry->d_name;
      if (name == wanted) {
        found = wanted;
        break;
      }
      // The size test demands at least one character before the ending. Assigning to found copies
      // the name, which matters because the entry's storage may be reused by the next readdir.
      if (found.empty() && name.size() > ending.size() && name.ends_with(ending)) found = name;
    }
    ::closedir(directory);
  }
  return inFolder(folder, found.empty() ? wanted : found);
}

std::string puzzleSaveText(const Puzzle& puzzle, std::string_view classicBytes) {
  const SaveFileContents contents = parseSaveFile(classicBytes, puzzle.whiteSquares());
  std::string text = std::string(kFirstLine) + "\npuzzle: " + digestText(puzzleDigest(puzzle)) +
                     "\nsize: " + sizeText(puzzle) + "\ncursor: " + std::to_string(contents.cursorCell) + "\n\n";
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const int cell = puzzle.cellAt(row, column);
      const auto index = static_cast<std::size_t>(cell - 1);
      const char letter = cell > 0 && index < contents.squares.size() ? contents.squares[index] : '\0';
      std::string several;
      for (const auto& [rebusCell, letters] : contents.rebusEntries) {
        if (rebusCell == cell && CellEntry::ofLetters(letters).rebus() && letters[0] == letter) several = letters;
      }
      if (!several.empty()) {
        text += bracketed(several);
      } else if (cell != 0 && CellEntry::isAnswerCharacter(letter) && !CellEntry::isCapital(letter)) {
        text += bracketed(std::string_view(&letter, 1));
      } else {
        text += cell == 0 ? '#' : CellEntry::isCapital(letter) ? letter : '.';
      }
    }
    text += '\n';
  }
  return text + std::string(kCheckKey) + checkOf(text) + "\n";
}

std::string readPuzzleSaveText(const Puzzle& puzzle, std::string_view fileText, std::string& classicBytes) {
  classicBytes.clear();
  const std::string text = withLineFeeds(fileText);
  std::string_view rest = text;
  std::string_view line;
  if (!nextLine(rest, line)) return "it is cut short";
  const bool checked = line == kFirstLine;
  if (!checked && line != kUncheckedFirstLine) return "its first line is not a saved game's";
  if (checked) {
    // The check line ends the game; a damaged file fails here before its
    // fields are looked at.
    const std::size_t at = text.find("\n" + std::string(kCheckKey));
    if (at == std::string::npos) return "it is cut short";
    const std::string_view body = std::string_view(text).substr(0, at + 1);
    std::string_view tail = std::string_view(text).substr(at + 1);
    if (!nextLine(tail, line)) return "it is cut short";
    if (line != std::string(kCheckKey) + checkOf(body)) return "its check does not match";
    rest = body.substr(kFirstLine.size() + 1);
  }

  std::string_view value;
  if (!field(rest, "puzzle", value) || value.size() != 16) return "its puzzle line is damaged";
  if (value != digestText(puzzleDigest(puzzle))) return "it is the game of another puzzle";
  if (!field(rest, "size", value)) return "its size line is damaged";
  if (value != sizeText(puzzle)) return "it is the game of another puzzle";
  const int cursor = cursorOf(rest, puzzle.whiteSquares());
  if (cursor == 0) return "its cursor line is damaged";
  if (!nextLine(rest, line) || !line.empty()) return "it is cut short";

  std::string squares(static_cast<std::size_t>(puzzle.whiteSquares()), kEmptySquareByte);
  std::string rebus;
  for (int row = 0; row < puzzle.height(); ++row) {
    if (!nextLine(rest, line)) return "it is cut short";
    if (!readRow(puzzle, row, line, squares, rebus)) return "row " + std::to_string(row + 1) + " is damaged";
  }
  if (!rest.empty()) return "it goes on after its last row";
  classicBytes = squares + "\r\n " + std::to_string(cursor) + " \r\n";
  if (!rebus.empty()) classicBytes += "rebus:" + rebus + "\r\n";
  return {};
}

bool classicBytesOf(const Puzzle& puzzle, std::string_view fileText, std::string& classicBytes) {
  return readPuzzleSaveText(puzzle, fileText, classicBytes).empty();
}

IoResult PuzzleSaveStore::load(std::string& bytes) {
  bytes.clear();
  std::string text;
  if (IoResult read = readSaveFile(file_.where(), text); !read.ok()) return read;
  if (const std::string why = readPuzzleSaveText(puzzle_, text, bytes); !why.empty()) {
    bytes.clear();
    return refuseSave(file_.where(), why, damaged_);
  }
  return {};
}

IoResult PuzzleSaveStore::store(std::string_view bytes) { return file_.store(puzzleSaveText(puzzle_, bytes)); }

}  // namespace vanto
