// Drawing-command strings: the turtle language all of the program's artwork is
// written in (moves in eight directions, blank and no-move prefixes, absolute
// and relative M, colour, scale, rotation, fill, and references to program
// variables). Strings are interpreted directly, each move drawing at once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/surface.h"

namespace vanto {

// The program variables a string may refer to. A reference is written as "="
// (for a number) or "X" (for a string to execute) followed by the variable's
// name and a ";", for example "c=letterColour;". Names are read case-blind.
class DrawVariables {
 public:
  using Value = std::variant<int, double, std::string>;
  void set(std::string_view name, Value value);
  const Value* find(std::string_view name) const;

 private:
  std::map<std::string, Value, std::less<>> values_;  // keys upper-cased
};

// Executes the string from the pen position. On a malformed command it stops
// and raises error 5 (or 13) through the surface's error channel; what came
// before stays drawn.
void drawString(Surface& surface, std::string_view commands, const DrawVariables& variables = {});

}  // namespace vanto
