// The solved grid, written as the solution view prints it: letters in the
// even places, a full block for each black square, and the corner blocks of
// the top and bottom rows joined into one run of three. The source is UTF-8;
// the view prints code page 437, where the block is 219.
#include "puzzle/solution.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/code_page_437.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto::puzzle14 {

namespace {

constexpr std::array<std::string_view, kGridSize> kSolutionText = {
    " ███ M A M A █ K I S S ███ ",  //  0
    " █ B A Y O U █ I D E A L █ ",  //  1
    " S O L E M N █ C L E V E R ",  //  2
    " H U T █ S T A K E █ A G E ",  //  3
    " O N E █ █ █ N █ █ █ G A S ",  //  4
    " O D D S █ I T S █ F E L T ",  //  5
    " █ █ █ A C R E A G E █ █ █ ",  //  6
    " D R E W █ E N D █ D I V E ",  //  7
    " I O N █ █ █ N █ █ █ T O W ",  //  8
    " S A G █ S T A R K █ A W E ",  //  9
    " C R U S T Y █ A N T L E R ",  // 10
    " █ S L E E P █ P E R I L █ ",  // 11
    " ███ F A M E █ T E A C ███ ",  // 12
};

// The rows as the view prints them, converted once.
const std::array<std::string, kGridSize>& codePageRows() {
  static const std::array<std::string, kGridSize> rows = [] {
    std::array<std::string, kGridSize> converted;
    for (int k = 0; k < kGridSize; ++k) converted[k] = toCodePage437(kSolutionText[k]);
    return converted;
  }();
  return rows;
}

}  // namespace

std::array<std::string, 13> solutionRows() { return codePageRows(); }

}  // namespace vanto::puzzle14
