// The pictures of the fill benchmarks. The program's own are caught while the
// program draws: a watch on the surface keeps a copy of it just before each
// fill, with the fill's seed and colours, so a scene starts from exactly the
// screen the program fills.
#include <algorithm>
#include <random>

#include "art/cursor_mark.h"
#include "art/grid_drawing.h"
#include "art/header_bar.h"
#include "art/title_screen.h"
#include "fill_scenes.h"
#include "flow/cursor.h"
#include "flow/key_loop.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"

namespace vanto::bench {
namespace {

// A fill the program made, and the screen just before it.
struct WatchedFill {
  std::unique_ptr<Surface> before;
  FillCall call;
};

// Runs the drawing with a watch on the console's surface.
template <class Drawing>
std::vector<WatchedFill> fillsOf(Console& console, Drawing drawing) {
  std::vector<WatchedFill> fills;
  console.surface().watchFills([&fills](const Surface& before, Pixel seed, int paint, int border) {
    auto copy = std::make_unique<Surface>(before);
    copy->watchFills(nullptr);
    fills.push_back({std::move(copy), {seed, before.viewport(), std::uint8_t(paint), std::uint8_t(border)}});
  });
  drawing();
  console.surface().watchFills(nullptr);
  return fills;
}

std::unique_ptr<Console> graphicsConsole() {
  auto console = std::make_unique<Console>();
  console->screen.setDisplayMode(DisplayMode::graphics);
  return console;
}

bool samePixels(const Surface& a, const Surface& b) {
  return std::ranges::equal(a.frame().pixels(), b.frame().pixels());
}

// A scene of the watched fills first..last, which the program made one right
// after the other: each must start from what the ones before it left.
FillScene sceneOf(std::string name, std::unique_ptr<Console> console, std::vector<WatchedFill>& fills,
                  std::size_t first, std::size_t last) {
  FillScene scene;
  scene.name = std::move(name);
  scene.console = std::move(console);
  if (first > last || last >= fills.size()) {
    scene.before = std::make_unique<Surface>(scene.console->surface());
    scene.mismatch = "the program made no such fill";
    return scene;
  }
  scene.before = std::move(fills[first].before);
  Surface replay = *scene.before;
  for (std::size_t i = first; i <= last; ++i) {
    if (i > first && !samePixels(replay, *fills[i].before)) scene.mismatch = "the program drew between these fills";
    scene.calls.push_back(fills[i].call);
    replay.fillFrom(fills[i].call.seed, fills[i].call.paint, fills[i].call.border);
  }
  return scene;
}

// The one watched fill with these colours (and viewport, if given).
std::size_t findFill(const std::vector<WatchedFill>& fills, int paint, int border, const Rect* viewport = nullptr) {
  std::size_t found = fills.size();
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const FillCall& call = fills[i].call;
    if (call.paint != paint || call.border != border || (viewport && call.viewport != *viewport)) continue;
    if (found != fills.size()) return fills.size();  // more than one
    found = i;
  }
  return found;
}

}  // namespace

FillScene blackSquaresScene() {
  auto console = graphicsConsole();
  auto fills = fillsOf(*console, [&] { drawGrid(console->surface(), builtInPuzzle()); });
  const std::size_t count = fills.size();
  return sceneOf("the grid's black squares", std::move(console), fills, 0, count - 1);
}

// The play screen with "W" typed into the cursor square, then the Spacebar's
// erase of it.
FillScene erasedSquareScene() {
  auto console = graphicsConsole();
  Program program(*console, builtInPuzzle(), puzzle14::kLook);
  fillClueBook(program.clueBook);
  fillLetterGlyphs(program.letterGlyphs);
  buildMainScreen(program);
  program.run.cluesFollowCursor = true;
  placeCursor(program);
  drawCursorMark(program.state, program.puzzle, console->surface());
  typeLetter(program, CellEntry::of('W'));
  auto fills = fillsOf(*console, [&] { eraseSquare(program); });
  return sceneOf("a typed letter erased", std::move(console), fills, 0, 0);
}

FillScene titleBandScene() {
  auto console = graphicsConsole();
  auto fills = fillsOf(*console, [&] { drawTitleScreen(console->screen, builtInPuzzle()); });
  const std::size_t band = findFill(fills, number(Colour::blue), number(Colour::white));
  return sceneOf("the title's band", std::move(console), fills, band, band);
}

FillScene titleLeafScene() {
  auto console = graphicsConsole();
  auto fills = fillsOf(*console, [&] { drawTitleScreen(console->screen, builtInPuzzle()); });
  constexpr Rect kLeafViewport{216, 309, 441, 435};
  const std::size_t leaf = findFill(fills, number(Colour::red), number(Colour::red), &kLeafViewport);
  return sceneOf("the title's leaf", std::move(console), fills, leaf, leaf);
}

FillScene headerBoxScene() {
  auto console = graphicsConsole();
  auto fills = fillsOf(*console, [&] { drawHeaderBar(console->screen, builtInPuzzle()); });
  const std::size_t box = findFill(fills, number(Colour::blue), number(Colour::blue));
  return sceneOf("the header's box", std::move(console), fills, box, box);
}

// The synthetic pictures lie in the grid's viewport, (0,59)-(639,479), and
// are filled in red bounded by black.
namespace {

constexpr int kGridTop = 59;
constexpr Rect kGridArea{0, kGridTop, kScreenWidth - 1, kScreenHeight - 1};

template <class Drawing>
FillScene syntheticScene(std::string name, Pixel seed, Drawing drawing) {
  auto console = graphicsConsole();
  Surface& surface = console->surface();
  surface.setViewport(kGridArea.xmin, kGridArea.ymin, kGridArea.xmax, kGridArea.ymax, Colour::lightGrey);
  drawing(surface);
  FillScene scene;
  scene.name = std::move(name);
  scene.before = std::make_unique<Surface>(surface);
  scene.console = std::move(console);
  scene.calls = {{seed, kGridArea, 4, 0}};
  return scene;
}

}  // namespace

FillScene blankGridAreaScene() {
  return syntheticScene("the blank grid area", {320, 269}, [](Surface&) {});
}

// Black lines in every odd column, joined only by the area's top row: every
// run but one is a single pixel.
FillScene combScene() {
  return syntheticScene("a comb of 1-pixel teeth", {0, 400}, [](Surface& surface) {
    for (int x = 1; x < kScreenWidth; x += 2) surface.lineBetween({x, kGridTop + 1}, {x, kScreenHeight - 1}, 0);
  });
}

// 35 % of the pixels black at random (seeded: the same picture every run).
FillScene scatteredScene() {
  return syntheticScene("scattered border pixels", {320, 270}, [](Surface& surface) {
    std::mt19937 random(1995);
    for (int y = kGridTop; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (random() % 100 < 35) surface.lineBetween({x, y}, {x, y}, 0);
    surface.lineBetween({320, 270}, {320, 270}, 7);
  });
}

}  // namespace vanto::bench
