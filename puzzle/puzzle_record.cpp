// Records written and read. The reader takes nothing on trust: every count
// and length is bounded by the bytes left, so damaged input is refused with
// a reason rather than read past its end or made into a huge allocation.
#include "puzzle/puzzle_record.h"

#include "puzzle/puzzle_draft.h"

namespace vanto {
namespace {

// A square's marks, one bit each, written as one character from '0' on.
constexpr unsigned kBlock = 1;
constexpr unsigned kOmitted = 2;
constexpr unsigned kCircled = 4;
constexpr unsigned kShaded = 8;
constexpr unsigned kBarRight = 16;
constexpr unsigned kBarBelow = 32;
constexpr char kFirstMarks = '0';
constexpr unsigned kAllMarks = 63;
// A solution of other than one letter: this character, then the solution as a text.
constexpr char kLongSolution = '[';

void putNumber(std::string& out, long long value, char after) {
  out += std::to_string(value);
  out += after;
}

void putText(std::string& out, std::string_view text) {
  out += std::to_string(text.size());
  out += ':';
  out += text;
  out += '\n';
}

void putClues(std::string& out, const std::vector<PuzzleClue>& clues) {
  putNumber(out, static_cast<long long>(clues.size()), '\n');
  for (const PuzzleClue& clue : clues) {
    putNumber(out, clue.number, ' ');
    putText(out, clue.label);
    putText(out, clue.text);
  }
}

// The record's fields in order; the first fault met is kept and every
// later read fails at once.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  bool ok() const { return reason_.empty(); }
  const std::string& reason() const { return reason_; }
  bool atEnd() const { return rest_.empty(); }
  std::size_t left() const { return rest_.size(); }

  // A number of at most nine digits, then the character after.
  long long number(char after, long long largest) {
    if (!ok()) return 0;
    long long value = 0;
    std::size_t digits = 0;
    const bool negative = !rest_.empty() && rest_.front() == '-';
    if (negative) rest_.remove_prefix(1);
    while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9' && digits < 10) {
      value = value * 10 + (rest_[digits] - '0');
      ++digits;
    }
    if (digits == 0 || digits > 9 || digits >= rest_.size() || rest_[digits] != after) {
      fail(rest_.empty() ? "it ends too soon" : "a number in it is damaged");
      return 0;
    }
    rest_.remove_prefix(digits + 1);
    if (negative) value = -value;
    if (value < -largest || value > largest) fail("a number in it is out of range");
    return value;
  }

  std::string text() {
    const long long size = number(':', 999999999);
    if (!ok()) return {};
    if (size < 0 || static_cast<std::size_t>(size) >= rest_.size()) {
      fail("it ends too soon");
      return {};
    }
    std::string value(rest_.substr(0, static_cast<std::size_t>(size)));
    rest_.remove_prefix(static_cast<std::size_t>(size));
    if (rest_.front() != '\n') fail("a text in it is damaged");
    rest_.remove_prefix(1);
    return value;
  }

  char character() {
    if (!ok()) return 0;
    if (rest_.empty()) {
      fail("it ends too soon");
      return 0;
    }
    const char value = rest_.front();
    rest_.remove_prefix(1);
    return value;
  }

  // The line break that ends a line of the grid.
  void end() {
    if (ok() && character() != '\n') fail("a line of its grid is damaged");
  }

  void fail(std::string reason) {
    if (ok()) reason_ = std::move(reason);
  }

 private:
  std::string_view rest_;
  std::string reason_;
};

void readClues(FieldReader& in, std::vector<PuzzleClue>& clues) {
  // A clue takes at least eight bytes ("0 0:\n0:\n"), which bounds the count.
  const long long count = in.number('\n', 999999999);
  if (in.ok() && (count < 0 || static_cast<std::size_t>(count) > in.left() / 8)) in.fail("its clues' count is damaged");
  for (long long k = 0; in.ok() && k < count; ++k) {
    PuzzleClue clue;
    clue.number = static_cast<int>(in.number(' ', 999999999));
    clue.label = in.text();
    clue.text = in.text();
    clues.push_back(std::move(clue));
  }
}

}  // namespace

std::string puzzleRecord(const Puzzle& puzzle) {
  const PuzzleDraft draft = draftOf(puzzle);
  std::string out(kPuzzleRecordMagic);
  putNumber(out, draft.width, ' ');
  putNumber(out, draft.height, ' ');
  putNumber(out, draft.solutionLocked ? 1 : 0, ' ');
  putNumber(out, draft.lockedLetterSum, ' ');
  putNumber(out, draft.diagramless ? 1 : 0, '\n');
  for (const PuzzleSquare& square : draft.squares) {
    const unsigned marks = (square.block ? kBlock : 0u) | (square.omitted ? kOmitted : 0u) |
                           (square.circled ? kCircled : 0u) | (square.shaded ? kShaded : 0u) |
                           (square.barRight ? kBarRight : 0u) | (square.barBelow ? kBarBelow : 0u);
    out += static_cast<char>(kFirstMarks + marks);
  }
  out += '\n';
  for (const PuzzleSquare& square : draft.squares) {
    if (square.block) continue;
    if (square.solution.size() == 1 && square.solution[0] != kLongSolution && square.solution[0] != '\n') {
      out += square.solution;
    } else {
      out += kLongSolution;
      putText(out, square.solution);
    }
  }
  out += '\n';
  putClues(out, draft.across);
  putClues(out, draft.down);
  for (const std::string* text :
       {&draft.words.title, &draft.words.author, &draft.words.copyright, &draft.words.publisher, &draft.words.date,
        &draft.words.notes, &draft.acrossName, &draft.downName}) {
    putText(out, *text);
  }
  return out;
}

bool looksLikePuzzleRecord(std::string_view bytes) {
  constexpr std::string_view kName = "vanto14 puzzle record ";
  return bytes.substr(0, kName.size()) == kName;
}

RecordReading readPuzzleRecord(std::string_view bytes) {
  if (!looksLikePuzzleRecord(bytes)) return {std::nullopt, "it is not a vanto14 puzzle record"};
  if (bytes.substr(0, kPuzzleRecordMagic.size()) != kPuzzleRecordMagic) {
    return {std::nullopt, "it is a puzzle record of another version of vanto14"};
  }
  FieldReader in(bytes.substr(kPuzzleRecordMagic.size()));
  PuzzleDraft draft;
  draft.width = static_cast<int>(in.number(' ', kLargestRecordSide));
  draft.height = static_cast<int>(in.number(' ', kLargestRecordSide));
  const long long locked = in.number(' ', 1);
  draft.lockedLetterSum = static_cast<std::uint16_t>(in.number(' ', 0xffff));
  const long long diagramless = in.number('\n', 1);
  draft.solutionLocked = locked == 1;
  draft.diagramless = diagramless == 1;
  if (in.ok() && (draft.width < 1 || draft.height < 1 || locked < 0 || diagramless < 0 ||
                  (draft.lockedLetterSum != 0 && !draft.solutionLocked))) {
    in.fail("its first line is damaged");
  }
  // A square takes at least one byte, which bounds the grid.
  const std::size_t squares =
      in.ok() ? static_cast<std::size_t>(draft.width) * static_cast<std::size_t>(draft.height) : 0;
  if (squares > in.left()) in.fail("it ends too soon");
  for (std::size_t k = 0; in.ok() && k < squares; ++k) {
    const unsigned marks = static_cast<unsigned char>(in.character()) - static_cast<unsigned>(kFirstMarks);
    if (in.ok() && marks > kAllMarks) in.fail("a square in it is damaged");
    PuzzleSquare square;
    square.block = (marks & kBlock) != 0;
    square.omitted = (marks & kOmitted) != 0;
    square.circled = (marks & kCircled) != 0;
    square.shaded = (marks & kShaded) != 0;
    square.barRight = (marks & kBarRight) != 0;
    square.barBelow = (marks & kBarBelow) != 0;
    draft.squares.push_back(std::move(square));
  }
  in.end();
  for (PuzzleSquare& square : draft.squares) {
    if (!in.ok()) break;
    if (square.block || square.omitted) continue;
    const char first = in.character();
    if (first == kLongSolution) {
      square.solution = in.text();
    } else if (first != '\n') {
      square.solution = std::string(1, first);
    } else {
      in.fail("a square in it is damaged");
    }
  }
  in.end();
  readClues(in, draft.across);
  readClues(in, draft.down);
  for (std::string* text : {&draft.words.title, &draft.words.author, &draft.words.copyright, &draft.words.publisher,
                            &draft.words.date, &draft.words.notes, &draft.acrossName, &draft.downName}) {
    *text = in.text();
  }
  if (in.ok() && !in.atEnd()) in.fail("it goes on past its end");
  if (!in.ok()) return {std::nullopt, "its puzzle record is damaged: " + in.reason()};
  Puzzle::Made made = Puzzle::make(std::move(draft));
  if (!made.puzzle) return {std::nullopt, "its puzzle record is damaged: " + made.reason};
  return {std::move(made.puzzle), {}};
}

}  // namespace vanto
