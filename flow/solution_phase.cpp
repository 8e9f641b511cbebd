#include "flow/solution_phase.h"

#include "art/side_panel.h"
#include "art/solution_view.h"
#include "platform/palette.h"

namespace vanto {

void showSolution(Console& console, const Puzzle& puzzle, const Look& look, bool solved) {
  drawSolutionView(console.screen, puzzle, look);
  // Taken whole: an arrow or function key must not leave its second byte
  // behind to end the next view at once.
  console.keyboard.waitAnyKey();
  drawSidePanel(console.screen, puzzle, look, solved);
  console.text().setTextColour(number(Colour::yellow));
}

}  // namespace vanto
