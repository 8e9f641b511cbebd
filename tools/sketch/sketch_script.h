// The sketch tool's script language: one screen operation a line, each turned
// into a step that runs on a Screen. Parsing is separate from running so that
// a script with a line that is no operation runs nothing at all.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace vanto::sketch {

using Step = std::function<void(Screen&)>;

struct ParsedLine {
  bool blank = false;   // empty or only a comment
  Step step;            // set for an operation
  std::string problem;  // set when the line is no operation
};

ParsedLine parseLine(std::string_view line);

// "\xNN" in print text stands for the byte NN; everything else is literal.
std::string decodeEscapes(std::string_view text);

}  // namespace vanto::sketch
