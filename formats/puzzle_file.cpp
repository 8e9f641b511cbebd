// Which reader a file needs, judged from its first bytes; the steps from
// bytes to a puzzle, and to one the screen plays; which writer a file name
// asks for, and what each writer cannot carry.
#include "formats/puzzle_file.h"

#include "formats/private/reading_rules.h"

#include <algorithm>
#include <cctype>

#include "puzzle/play_size.h"

namespace vanto {

namespace {

// Finds a crossword file's format from its bytes, takes it through reading to a made puzzle, and
// picks the writer on the way out. Opening is layered: openPuzzleToPlay calls openPuzzle, which
// calls readPuzzle, which hands the bytes to the reader that puzzleFormatOf points to. Each layer
// passes on the reason and the warnings of the one below and may refuse for a reason of its own.
// For writing, puzzleFile only dispatches: it asks neither the refusals nor the losses, so a
// caller has to ask for those first.
std::string_view withoutLeadingSpace(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty() && std::isspace(static_cast<unsigned char>(bytes.front()))) bytes.remove_prefix(1);
  return bytes;
}

// A name with something before its ending, which is given in small letters
// and matched in any case: "P14.PUZ" ends in ".puz", ".puz" alone does not.
bool namesFileEndingIn(std::string_view name, std::string_view ending) {
  // The strict comparison refuses a bare ending, and also keeps the iterator below from starting
  // before the name.
  return name.size() > ending.size() &&
         std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

// The order of the tests matters: the firm signatures come first and the plain-text guess last,
// since a single word alone on a line is enough to pass that one.
std::optional<PuzzleFormat> puzzleFormatOf(std::string_view bytes) {
  // The binary format's magic sits two bytes in; some files carry a few
  // bytes of their own before it.
  const std::size_t magic = bytes.substr(0, 1024).find(std::string_view("ACROSS&DOWN\0", 12));
  if (magic != std::string_view::npos && magic >= 2) return PuzzleFormat::puz;
  if (bytes.starts_with("PK\x03\x04")) return PuzzleFormat::jpz;
  const std::string_view text = withoutLeadingSpace(bytes);
  if (text.starts_with("{") || text.starts_with("ipuz(")) return PuzzleFormat::ipuz;
  if (text.starts_with("<")) return PuzzleFormat::jpz;
  // Plain text with a line that can be a grid row: three or more squares of
  // letters, digits and block marks, nothing else.
  if (text.substr(0, 65536).find('\0') != std::string_view::npos) return std::nullopt;
  for (std::string_view rest = text.substr(0, 65536); !rest.empty();) {
    // Without a line end the search gives npos, and the minimum makes the rest one last line.
    // "\r\n" yields an extra empty line, which is too short to match.
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // One such line decides. "Title: X" fails by its colon and space, while "ABC#DEF" passes.
    if (line.size() >= 3 && std::all_of(line.begin(), line.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == '_' || c == '.';
        }))
      return PuzzleFormat::xd;
  }
  return std::nullopt;
}

PuzzleReading readPuzzle(std::string_view bytes) {
  // Checked before anything looks at the content. The limit is 4 << 20, or 4,194,304 bytes, and a
  // file of exactly that size is still read.
  if (bytes.size() > kLargestPuzzleFile) return {std::nullopt, "it is too large to be a crossword file", {}};
  const std::optional<PuzzleFormat> format = puzzleFormatOf(bytes);
  if (!format) return {std::nullopt, "it is not a crossword file that vanto14 knows (.puz, .ipuz, .jpz or .xd)", {}};
  switch (*format) {
    case PuzzleFormat::puz: return readPuz(bytes);
    case PuzzleFormat::ipuz: return readIpuz(bytes);
    case PuzzleFormat::jpz: return readJpz(bytes);
    case PuzzleFormat::xd: return readXd(bytes);
  }
  // Reached only by a value outside the four formats, as each case returns.
  return {};
}

OpenedPuzzle openPuzzle(std::string_view bytes) {
  PuzzleReading reading = readPuzzle(bytes);
  if (!reading.draft) return {std::nullopt, std::move(reading.reason), std::move(reading.warnings)};
  // The draft is moved out here; only the reading's reason and warnings may be used after this.
  Puzzle::Made made = Puzzle::make(std::move(*reading.draft));
  if (made.puzzle) {
    // A puzzle that was made can still be refused by this further check, which needs an existing
    // puzzle and so runs only when make gave one.
    std::string fault = madePuzzleFault(*made.puzzle);
    if (!fault.empty()) return {std::nullopt, std::move(fault), std::move(reading.warnings)};
  }
  // Serves both outcomes: when make gave no puzzle, its reason goes out here, with the reader's
  // warnings kept.
  return {std::move(made.puzzle), std::move(made.reason), std::move(reading.warnings)};
}

OpenedPuzzle openPuzzleToPlay(std::string_view bytes) {
  OpenedPuzzle opened = openPuzzle(bytes);
  // A failed opening goes back as it is, with its reason; playRefusal below needs a puzzle to look
  // at.
  if (!opened.puzzle) return opened;
  std::string refusal = playRefusal(*opened.puzzle);
  if (refusal.empty()) return opened;
  // The puzzle is dropped but its warnings are kept. A caller that only converts uses openPuzzle,
  // which does not ask this.
  return {std::nullopt, std::move(refusal), std::move(opened.warnings)};
}

std::string puzzleFile(const Puzzle& puzzle, PuzzleFormat format) {
  switch (format) {
    case PuzzleFormat::puz: return puzFile(puzzle);
    case PuzzleFormat::ipuz: return ipuzFile(puzzle);
    case PuzzleFormat::jpz: return jpzFile(puzzle);
    case PuzzleFormat::xd: return xdFile(puzzle);
  }
  return {};
}

// One pass over the grid gathers what it holds, then each format turns that into phrases. For
// .ipuz the list is always empty, and for .jpz only the diagramless mark can appear.
std::vector<std::string> writingLosses(const Puzzle& puzzle, PuzzleFormat format) {
  bool omitted = false;
  bool shaded = false;
  bool circled = false;
  bool circledRebus = false;
  bool circledSign = false;
  std::vector<std::string> rebus;
  for (int row = 0; row < puzzle.height(); ++row) {
    for (int column = 0; column < puzzle.width(); ++column) {
      const PuzzleSquare& square = puzzle.square(row, column);
      omitted = omitted || square.omitted;
      shaded = shaded || square.shaded;
      circled = circled || square.circled;
      circledRebus = circledRebus || (square.circled && square.solution.size() > 1);
      // The .xd writer shows a circle by a small letter, which only A to Z have; a circled "7" is
      // written as a plain 7.
      circledSign = circledSign || (square.circled && square.solution.size() == 1 &&
                                    !(square.solution[0] >= 'A' && square.solution[0] <= 'Z'));
      // Distinct entries are counted, not squares: ten squares of HEART take up one key.
      if (square.solution.size() > 1 && std::find(rebus.begin(), rebus.end(), square.solution) == rebus.end())
        rebus.push_back(square.solution);
    }
  }
  std::vector<std::string> losses;
  const PuzzleWords& words = puzzle.text();
  if (format == PuzzleFormat::puz) {
    if (omitted) losses.emplace_back("its squares outside the grid's shape (written as blocks)");
    if (shaded) losses.emplace_back("its shaded squares");
    if (!words.publisher.empty()) losses.emplace_back("its publisher");
    if (!words.date.empty()) losses.emplace_back("its date");
    // Exactly 255 entries still fit. From the 256th on, puzFile finds no free key and writes only
    // the first letter.
    if (rebus.size() > kPuzRebusEntries) losses.emplace_back("some of its rebus entries (but their first letters)");
  } else if (format == PuzzleFormat::xd) {
    // An .xd file has one Special header for all its small letters, and xdFile gives it to the
    // circles when both kinds are present.
    if (shaded && circled) losses.emplace_back("its shaded squares (it has circled ones)");
    // A rebus square is written as its key, which leaves no letter to make small.
    if (circledRebus) losses.emplace_back("the circles of its rebus squares");
    if (circledSign) losses.emplace_back("the circles of its squares of digits and signs");
    // The number of keys depends on the puzzle: an answer square holding "1" takes the key 1 away.
    if (rebus.size() > xdRebusKeys(puzzle).size())
      losses.emplace_back("some of its rebus entries (but their first letters)");
  }
  if (puzzle.diagramless() && (format == PuzzleFormat::jpz || format == PuzzleFormat::xd))
    losses.emplace_back("its diagramless mark (it opens as a plain crossword)");
  if (format == PuzzleFormat::puz || format == PuzzleFormat::xd) {
    bool labelled = false;
    bool unnumbered = false;
    for (const Direction direction : {Direction::across, Direction::down}) {
      for (const PuzzleClue& clue : puzzle.clues(direction)) {
        labelled = labelled || !clue.label.empty();
        // Number 0 stands for a clue without a number. puzFile looks clues up by the numbers of
        // the words and xdFile skips number 0, so neither writes it.
        unnumbered = unnumbered || clue.number == 0;
      }
    }
    if (labelled) losses.emplace_back("its clue labels (written as numbers)");
    if (unnumbered) losses.emplace_back("its clues without numbers");
    if (!puzzle.listName(Direction::across).empty() || !puzzle.listName(Direction::down).empty())
      losses.emplace_back("the names of its clue lists");
  }
  return losses;
}

std::string lockedExportRefusal(const Puzzle& puzzle, PuzzleFormat format) {
  // An empty string means that the export may go ahead, here and in barredExportRefusal.
  if (!puzzle.solutionLocked() || format == PuzzleFormat::puz) return {};
  return "the puzzle's solution is scrambled, and only a .puz file can hold it so";
}

std::string barredExportRefusal(const Puzzle& puzzle, PuzzleFormat format) {
  if (format == PuzzleFormat::ipuz || format == PuzzleFormat::jpz || !hasBars(puzzle)) return {};
  return "the puzzle's grid has bars, which divide its words, and only .ipuz and .jpz files can hold them";
}

std::optional<PuzzleFormat> puzzleFormatForName(std::string_view name) {
  // The dot is part of the ending, so "a.ipuz" does not match ".puz" and the order of these tests
  // does not matter.
  if (namesFileEndingIn(name, ".puz")) return PuzzleFormat::puz;
  if (namesFileEndingIn(name, ".ipuz")) return PuzzleFormat::ipuz;
  if (namesFileEndingIn(name, ".jpz")) return PuzzleFormat::jpz;
  if (namesFileEndingIn(name, ".xd")) return PuzzleFormat::xd;
  return std::nullopt;
}

}  // namespace vanto
