// Numbers in drawing strings: "+" is skipped, "-" negates, "=" takes a
// variable's value, otherwise at most four decimal digits, a ";" after them
// consumed. A fifth digit is tolerated only when it ends the string.
#include "platform/drawstring_reader.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/letter_case.h"

namespace vanto {

namespace {

constexpr int kMaxDigits = 4;
// Beyond this a real cannot hold a whole number exactly; no length, colour or
// angle comes anywhere near it.
constexpr double kLargestReferencedValue = 9007199254740992.0;  // 2^53

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

}  // namespace

void DrawStringReader::skipBlanks() {
  while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
}

bool DrawStringReader::atEnd() {
  skipBlanks();
  return position_ >= text_.size();
}

char DrawStringReader::peek() { return atEnd() ? '\0' : upperCase(text_[position_]); }

char DrawStringReader::take() {
  const char c = peek();
  if (position_ < text_.size()) ++position_;
  return c;
}

bool DrawStringReader::letterOrEndNext() { return atEnd() || isLetter(peek()); }

ReadResult<std::int64_t> DrawStringReader::readNumber() {
  // Signs are read in a loop rather than by recursion: "-" negates whatever
  // number follows, "+" is skipped.
  bool negative = false;
  for (;;) {
    if (peek() == '+') {
      take();
    } else if (peek() == '-') {
      take();
      negative = !negative;
    } else {
      break;
    }
  }
  std::int64_t value = 0;
  if (peek() == '=') {
    take();
    const auto referenced = referencedNumber();
    if (!referenced.ok()) return referenced;
    value = referenced.value;
  } else {
    int digits = 0;
    while (!atEnd() && isDigit(peek())) {
      value = value * 10 + (take() - '0');
      if (++digits > kMaxDigits) {
        if (!atEnd()) return ReadResult<std::int64_t>::failure(kIllegalFunctionCall);
        break;
      }
    }
    if (peek() == ';') take();
  }
  return {negative ? -value : value};
}

ReadResult<std::int64_t> DrawStringReader::referencedNumber() {
  using Result = ReadResult<std::int64_t>;
  const auto found = readReference();
  if (!found.ok()) return Result::failure(found.error);
  if (const int* integer = std::get_if<int>(found.value)) return {*integer};
  if (const double* real = std::get_if<double>(found.value)) {
    const double rounded = std::nearbyint(*real);  // default rounding: half to even
    if (!std::isfinite(rounded) || std::fabs(rounded) > kLargestReferencedValue)
      return Result::failure(kIllegalFunctionCall);
    return {static_cast<std::int64_t>(rounded)};
  }
  return Result::failure(kTypeMismatch);
}

ReadResult<const DrawVariables::Value*> DrawStringReader::readReference() {
  using Result = ReadResult<const DrawVariables::Value*>;
  std::string name;
  while (!atEnd() && isNameCharacter(peek())) name += take();
  if (name.empty() || peek() != ';') return Result::failure(kIllegalFunctionCall);
  take();
  const DrawVariables::Value* found = variables_.find(name);
  return found ? Result{found} : Result::failure(kIllegalFunctionCall);
}

}  // namespace vanto
