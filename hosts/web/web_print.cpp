#include "hosts/web/web_print.h"

#include <emscripten/emscripten.h>

#include <string>

#include "hosts/print/print_sheet_json.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

const Puzzle* printed = nullptr;
std::string sheet;  // what the last call returned

}  // namespace

void printPuzzle(const Puzzle& puzzle) { printed = &puzzle; }

}  // namespace vanto

extern "C" {

// The sheet of the puzzle in play as JSON: its words, its empty grid and its clues.
EMSCRIPTEN_KEEPALIVE const char* vantoPrintSheet() {
  vanto::sheet = vanto::printSheetJson(
      vanto::printSheetOf(vanto::printed ? *vanto::printed : vanto::builtInPuzzle(), vanto::SolutionShown::no));
  return vanto::sheet.c_str();
}

}  // extern "C"
