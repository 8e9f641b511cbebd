// The reading half of the drawing-string interpreter: walks a string left to
// right with blanks and tabs skipped wherever they stand and lower case read as
// upper, and reads the numbers and variable references commands take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drawstring.h"

namespace vanto {

// What a read gives: the value, or the error number that stops the string
// (kIllegalFunctionCall for a malformed number or reference, kTypeMismatch for
// a string where a number is needed).
template <class T>
struct ReadResult {
  T value{};
  int error = 0;
  bool ok() const { return error == 0; }
  static ReadResult failure(int number) { return {T{}, number}; }
};

class DrawStringReader {
 public:
  DrawStringReader(std::string_view text, const DrawVariables& variables) : text_(text), variables_(variables) {}

  bool atEnd();
  // The next character, upper-cased; 0 at the end of the string.
  char peek();
  char take();
  // Where a movement letter may leave its length out.
  bool letterOrEndNext();

  ReadResult<std::int64_t> readNumber();
  // Reads the variable name of a reference up to its ";" and finds it; an
  // incomplete or unknown reference fails.
  ReadResult<const DrawVariables::Value*> readReference();

 private:
  void skipBlanks();
  ReadResult<std::int64_t> referencedNumber();

  std::string_view text_;
  std::size_t position_ = 0;
  const DrawVariables& variables_;
};

}  // namespace vanto
