// The reading half of the drawing-string interpreter: walks a string left to
// right with blanks and tabs skipped wherever they stand and lower case read as
// upper, and reads the numbers and variable references commands take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drawstring.h"

namespace vanto {

class DrawStringReader {
 public:
  DrawStringReader(std::string_view text, const DrawVariables& variables) : text_(text), variables_(variables) {}

  bool atEnd();
  // The next character, upper-cased; 0 at the end of the string.
  char peek();
  char take();
  // Where a movement letter may leave its length out.
  bool letterOrEndNext();

  // Reads a number into value. Returns 0, or the error number when the number
  // is malformed (kIllegalFunctionCall) or refers to a string (kTypeMismatch).
  int readNumber(std::int64_t& value);
  // Reads the variable name of a reference up to its ";" and finds it.
  // Returns 0 with found set, or kIllegalFunctionCall for an incomplete or
  // unknown reference.
  int readReference(const DrawVariables::Value*& found);

 private:
  void skipBlanks();
  int referencedNumber(std::int64_t& value);

  std::string_view text_;
  std::size_t position_ = 0;
  const DrawVariables& variables_;
};

}  // namespace vanto
