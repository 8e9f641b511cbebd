#include "flow/title_phase.h"

#include "art/title_screen.h"
#include "platform/palette.h"

namespace vanto {
namespace {

constexpr int kPromptShownCounts = 1600;
constexpr int kPromptHiddenCounts = 6000;

}  // namespace

KeyCode runTitle(Console& console, const Puzzle& puzzle) {
  drawTitleScreen(console.screen, puzzle);
  // One cycle polls once, then shows and hides the prompt; a key pressed
  // meanwhile waits for the next cycle's poll.
  KeyCode key;
  do {
    key = console.keyboard.pollKey();
    drawTitlePrompt(console.text(), true);
    console.pause(kPromptShownCounts);
    drawTitlePrompt(console.text(), false);
    console.pause(kPromptHiddenCounts);
  } while (key.empty());
  console.text().setTextColour(number(Colour::white));
  return key;
}

}  // namespace vanto
