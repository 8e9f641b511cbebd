// The per-puzzle saved game: its name, its digest and its text.
#include "hosts/files/puzzle_save.h"

#include <dirent.h>

#include <charconv>

#include "flow/save_file.h"
#include "hosts/files/save_folder.h"

namespace vanto {

namespace {

constexpr std::string_view kFirstLine = "vanto14 saved game";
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

// The value after "KEY: " on a line of its own, or none.
bool field(std::string_view& text, std::string_view key, std::string_view& value) {
  // On a mismatch text is left untouched, so a caller can try an optional line and go on reading
  // from the same place. On success the line and its newline are consumed; a last line without a
  // newline is accepted too.
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  if (!line.starts_with(key) || line.substr(key.size(), 2) != ": ") return false;
  value = line.substr(key.size() + 2);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return true;
}

}  // namespace

std::uint64_t puzzleDigest(const Puzzle& puzzle) {
  Fnv fnv;
  fnv.addNumber(puzzle.width());
  fnv.addNumber(puzzle.height());
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      // A block counts as 1 even if it is also marked circled.
      fnv.addNumber(square.block ? 1 : square.circled ? 2 : 0);
      fnv.addText(square.solution);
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
                     "\nsize: " + std::to_string(puzzle.width()) + "x" + std::to_string(puzzle.height()) +
                     "\ncursor: " + std::to_string(contents.cursorCell) + "\n\n";
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const int cell = puzzle.cellAt(row, column);
      // For cell 0 this wraps to a huge index, so the cell > 0 test below has to come before any
      // use of it.
      const auto index = static_cast<std::size_t>(cell - 1);
      const char letter = cell > 0 && index < contents.squares.size() ? contents.squares[index] : '\0';
      std::string several;
      for (const auto& [rebusCell, letters] : contents.rebusEntries) {
        // An entry counts only while its first letter is still the one in the square; an entry
        // that disagrees is dropped and the single letter is written.
        if (rebusCell == cell && letters.size() > 1 && letters[0] == letter) several = letters;
      }
      if (!several.empty()) {
        text += "(" + several + ")";
      } else {
        text += cell == 0 ? '#' : (letter >= 'A' && letter <= 'Z') ? letter : '.';
      }
    }
    text += '\n';
  }
  return text;
}

bool classicBytesOf(const Puzzle& puzzle, std::string_view fileText, std::string& classicBytes) {
  std::string_view rest = fileText;
  std::string_view value;
  if (!rest.starts_with(std::string(kFirstLine) + "\n")) return false;
  rest.remove_prefix(kFirstLine.size() + 1);
  // Compared as text, so upper-case hex digits do not match.
  if (!field(rest, "puzzle", value) || value != digestText(puzzleDigest(puzzle))) return false;
  if (!field(rest, "size", value) || value != std::to_string(puzzle.width()) + "x" + std::to_string(puzzle.height()))
    return false;
  int cursor = 1;
  if (field(rest, "cursor", value)) {
    // A cursor that cannot be read or lies outside the white squares becomes square 1, so a bad
    // line costs the position but not the letters.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), cursor);
    if (error != std::errc{} || cursor < 1 || cursor > puzzle.whiteSquares()) cursor = 1;
  }
  if (rest.starts_with("\n")) rest.remove_prefix(1);

  // The rows, read as far as they are well formed; a square beyond them is empty.
  std::string squares(static_cast<std::size_t>(puzzle.whiteSquares()), kEmptySquareByte);
  std::string rebus;
  for (int row = 0; row < puzzle.height() && !rest.empty(); ++row) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // Example: the row "A(BC)#D" over cells 1, 2, 0, 3 sets squares 1 to 3 to "ABD" and adds "
    // 2=BC" to rebus. A group in parentheses takes one column however long it is.
    for (int column = 0; column < puzzle.width() && !line.empty(); ++column) {
      char letter = line.front();
      std::string_view several;
      if (letter == '(') {  // several letters
        const std::size_t close = line.find(')');
        // An unclosed or empty "()" group ends this row, since the columns after it can no longer
        // be trusted; the next row is still read.
        if (close == std::string_view::npos || close < 2) break;
        several = line.substr(1, close - 1);
        letter = several[0];
        line.remove_prefix(close + 1);
      } else {
        line.remove_prefix(1);
      }
      const int cell = puzzle.cellAt(row, column);
      // Skipping leaves the square at its empty byte, and the column still advances.
      if (cell == 0 || letter < 'A' || letter > 'Z') continue;
      squares[static_cast<std::size_t>(cell - 1)] = letter;
      if (several.size() > 1) rebus += " " + std::to_string(cell) + "=" + std::string(several);
    }
  }
  // Assigned only here, after every check that can refuse the file. Cursor 37 gives the squares,
  // then "\r\n 37 \r\n".
  classicBytes = squares + "\r\n " + std::to_string(cursor) + " \r\n";
  if (!rebus.empty()) classicBytes += "rebus:" + rebus + "\r\n";
  return true;
}

IoResult PuzzleSaveStore::load(std::string& bytes) {
  std::string text;
  if (IoResult read = file_.load(text); !read.ok()) return read;
  // A read failure is passed on unchanged above; a file that was read but belongs elsewhere is
  // reported as not found, with bytes emptied.
  if (!classicBytesOf(puzzle_, text, bytes)) {
    bytes.clear();
    return {kFileNotFound, "the saved game there is not of this puzzle"};
  }
  return {};
}

IoResult PuzzleSaveStore::store(std::string_view bytes) { return file_.store(puzzleSaveText(puzzle_, bytes)); }

}  // namespace vanto
