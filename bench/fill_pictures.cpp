// The pictures of the fill benchmarks. The program's own are drawn by the
// steps of the function that draws them, up to its fill; the rest of that
// function is drawn after the fill on a copy, and the whole must equal what
// the function itself draws, so the picture before the fill is the program's.
#include <algorithm>
#include <array>
#include <random>
#include <string_view>

#include "art/logo.h"
#include "art/publisher_mark.h"
#include "art/title_screen.h"
#include "fill_scenes.h"
#include "flow/key_loop.h"
#include "platform/drawstring.h"
#include "puzzle/grid_layout.h"
#include "puzzle/navigator.h"

namespace vanto::bench {
namespace {

FillScene sceneOf(std::string name, std::unique_ptr<Console> console, const Surface& before,
                  std::vector<FillCall> calls) {
  FillScene scene;
  scene.name = std::move(name);
  scene.console = std::move(console);
  scene.before = std::make_unique<Surface>(before);
  scene.calls = std::move(calls);
  return scene;
}

bool samePixels(const Surface& a, const Surface& b) { return std::ranges::equal(a.frame().pixels(), b.frame().pixels()); }

std::unique_ptr<Console> graphicsConsole() {
  auto console = std::make_unique<Console>();
  console->screen.setDisplayMode(DisplayMode::graphics);
  return console;
}

}  // namespace

// drawGrid, up to its fills.
FillScene blackSquaresScene() {
  auto console = graphicsConsole();
  Surface& surface = console->surface();
  surface.setViewport(0, 59, 639, 479, Colour::lightGrey);
  surface.setWindow(0, 0, 639, 479);
  surface.drawBox(PointSpec::at(11, 15), PointSpec::at(324, 328), Colour::black);
  surface.drawBox(PointSpec::at(12, 16), PointSpec::at(323, 327), Colour::black);
  for (int k = 0; k < 12; ++k)
    surface.drawLine(PointSpec::at(35 + 24 * k, 16), PointSpec::at(35 + 24 * k, 327), Colour::black);
  for (int k = 0; k < 13; ++k)
    surface.drawLine(PointSpec::at(12, 39 + 24 * k), PointSpec::at(323, 39 + 24 * k), Colour::black);
  std::vector<FillCall> calls;
  for (int r = 0; r < kGridSize; ++r)
    for (int c = 0; c < kGridSize; ++c)
      if (isBlack(r, c)) calls.push_back({PointSpec::at(14 + 24 * c, 18 + 24 * r), 0, 0});
  FillScene scene = sceneOf("the 44 black squares", std::move(console), surface, std::move(calls));

  Surface replica = *scene.before;
  scene.fillAsTheProgram(replica);
  auto program = graphicsConsole();
  drawGrid(program->surface());
  if (!samePixels(replica, program->surface())) scene.mismatch = "the grid is not drawGrid's";
  return scene;
}

// The play screen with "W" typed into the cursor square, and the next key's
// erase (eraseSquare) up to its fill: the erase point plotted grey.
FillScene erasedSquareScene() {
  auto console = graphicsConsole();
  auto program = std::make_unique<Program>(*console);
  fillClueBook(program->clueBook);
  fillLetterGlyphs(program->letterGlyphs);
  buildMainScreen(*program);
  program->state.cluesFollowCursor = 1;
  placeCursor(program->state, program->clueBook, console->screen);
  drawCursorMark(program->state, console->surface());
  typeLetter(*program, CellEntry::of('W'));

  const GameState& state = program->state;
  const PointSpec origin = PointSpec::at(state.cursorX + 1, state.cursorY - 2);
  Surface before = console->surface();
  before.plot(origin, Colour::lightGrey);
  FillScene scene = sceneOf("a typed letter erased", nullptr, before, {{origin, 7, 0}});

  Surface replica = *scene.before;
  scene.fillAsTheProgram(replica);
  drawCursorMark(state, replica);
  eraseSquare(*program);
  if (!samePixels(replica, console->surface())) scene.mismatch = "the square is not eraseSquare's";
  scene.console = std::move(console);  // the program is done with
  return scene;
}

namespace {

// showTitleScreen's steps, with its constants, split at its two fills.
struct TitleLine {
  int row, column;
  std::string_view text;
};
constexpr std::array<TitleLine, 2> kTopLines = {{{3, 5, "PUZZLE #14"}, {3, 60, "     May 15, 1995"}}};
constexpr std::array<TitleLine, 5> kBoxLines = {{
    {12, 36, "QUILLORAN Crossword"},
    {13, 29, "Edwina Clarabeau \xFA Glenhollow Press"},
    {15, 37, ""},
    {16, 29, ""},
    {18, 17, ""},
}};
constexpr LogoPlacement kTitleLogo = {.firstX = 40,
                                      .firstY = 168,
                                      .firstScale = 20,
                                      .otherScale = 12,
                                      .otherX = {170, 254, 338, 404},
                                      .otherY = 120,
                                      .background = Colour::black};
struct LeafPoint {
  double x, y;
};
// clang-format off
constexpr std::array<LeafPoint, 26> kLeafOutline = {{
  {23,     0}, {24.5,   7}, {29,     3}, {26,    13}, {30,     8}, {29,    12},
  {35,     9}, {32,    15}, {35,    15}, {29,    20}, {32,    23}, {23.25, 21},
  {23.25, 31}, {22.25, 31}, {22.25, 21}, {14,    23}, {17,    21}, {10,    15},
  {13,    15}, {10,     9}, {16,    12}, {15,     8}, {20,    13}, {17,     3},
  {21.5,   7}, {23,     0},
}};
// clang-format on

void printLines(TextLayer& text, const auto& lines) {
  for (const TitleLine& line : lines) {
    text.locate(line.row, line.column);
    text.printLine(line.text);
  }
}

struct TitleScenes {
  FillScene band, leaf;
};

TitleScenes titleScenes() {
  auto console = graphicsConsole();
  Surface& surface = console->surface();
  TextLayer& text = console->text();
  surface.setViewport(0, 0, 639, 479);
  surface.plot(PointSpec::at(8, 0), Colour::black);
  drawString(surface, "c15 r623 f8 d443 g8 l623 h8 u443 e8");
  drawString(surface, "bd12 br8 r608 f4 d427 g4 l608 h4 u427 e4");
  surface.plot(PointSpec::at(16, 4), Colour::blue);
  drawString(surface, "br4 c3");
  TitleScenes scenes;
  scenes.band = sceneOf("the title's band", nullptr, surface, {{PointSpec::by(0, 0), 1, 15}});
  scenes.band.fillAsTheProgram(surface);

  surface.setViewport(30, 40, 622, 399);
  surface.clearViewport();
  drawLogoWord(surface, kTitleLogo);
  printLines(text, kTopLines);
  surface.drawBox(PointSpec::at(170, 124), PointSpec::at(476, 168), Colour::white);
  printLines(text, kBoxLines);
  surface.setViewport(16, 301, 624, 443, Colour::white);
  surface.setWindow(0, 0, 71, 36);
  surface.drawBox(PointSpec::at(0, 0), PointSpec::at(71, 36), Colour::red);
  surface.fillBox(PointSpec::at(0, 0), PointSpec::at(23, 36), Colour::red);
  surface.fillBox(PointSpec::at(50, 0), PointSpec::at(71, 36), Colour::red);
  surface.resetWindow();
  surface.setViewport(216, 309, 441, 435);
  surface.setWindow(0, 0, 45, 31);
  surface.drawLine(PointSpec::at(kLeafOutline[0].x, kLeafOutline[0].y),
                   PointSpec::at(kLeafOutline[1].x, kLeafOutline[1].y), Colour::red);
  for (std::size_t i = 2; i < kLeafOutline.size(); ++i)
    surface.drawLine(std::nullopt, PointSpec::at(kLeafOutline[i].x, kLeafOutline[i].y), Colour::red);
  scenes.leaf = sceneOf("the title's leaf", nullptr, surface, {{PointSpec::at(23, 18), 4, 4}});
  scenes.leaf.fillAsTheProgram(surface);
  surface.resetWindow();
  surface.setViewport(0, 0, 639, 479);
  drawPublisherMark(surface);
  for (const Colour colour : {Colour::yellow, Colour::black}) {  // the prompt's one blink
    text.locate(30, 50);
    text.setTextColour(number(colour));
    text.printText("Press Any Key...");
  }

  auto program = graphicsConsole();
  KeyPress press;
  press.key = Key::space;
  program->keyboard.press(press);
  showTitleScreen(*program);
  if (!samePixels(surface, program->surface())) {
    scenes.band.mismatch = scenes.leaf.mismatch = "the title is not showTitleScreen's";
  }
  scenes.band.console = std::move(console);
  return scenes;
}

}  // namespace

FillScene titleBandScene() { return std::move(titleScenes().band); }
FillScene titleLeafScene() {
  TitleScenes scenes = titleScenes();
  scenes.leaf.console = std::move(scenes.band.console);
  return std::move(scenes.leaf);
}

// drawHeaderBar, up to its fill.
FillScene headerBoxScene() {
  constexpr LogoPlacement kHeaderLogo = {.firstX = 20,
                                         .firstY = 460,
                                         .firstScale = 8,
                                         .otherScale = 6,
                                         .otherX = {80, 128, 176, 212},
                                         .otherY = 360,
                                         .background = Colour::white};
  auto console = graphicsConsole();
  Surface& surface = console->surface();
  surface.setViewport(0, 0, 639, 55, Colour::white);
  surface.setWindow(0, 0, 639, 479);
  drawLogoWord(surface, kHeaderLogo);
  surface.drawBox(PointSpec::at(80, 380), PointSpec::at(248, 472), Colour::blue);
  FillScene scene = sceneOf("the header's box", nullptr, surface, {{PointSpec::at(98, 400), 1, 1}});
  scene.fillAsTheProgram(surface);
  surface.resetWindow();
  surface.drawLine(PointSpec::at(0, 55), PointSpec::at(120, 55), Colour::white);
  TextLayer& text = console->text();
  text.setTextColour(number(Colour::green));
  text.locate(2, 45);
  text.printText("  The  QUILLORAN Crossword Puzzle  ");
  text.locate(3, 45);
  text.printText("    Puzzle #14     May 15, 1995    ");
  text.setTextColour(number(Colour::black));

  auto program = graphicsConsole();
  drawHeaderBar(program->screen);
  if (!samePixels(surface, program->surface())) scene.mismatch = "the header is not drawHeaderBar's";
  scene.console = std::move(console);
  return scene;
}

// The synthetic pictures lie in the grid's viewport, (0,59)-(639,479), filled
// from a seed given in viewport pixels, in red bounded by black.
namespace {
constexpr int kGridTop = 59;
std::unique_ptr<Console> gridAreaConsole() {
  auto console = graphicsConsole();
  console->surface().setViewport(0, kGridTop, kScreenWidth - 1, kScreenHeight - 1, Colour::lightGrey);
  return console;
}
}  // namespace

FillScene blankGridAreaScene() {
  auto console = gridAreaConsole();
  const Surface& surface = console->surface();
  return sceneOf("the blank grid area", std::move(console), surface, {{PointSpec::at(320, 210), 4, 0}});
}

// Black lines in every odd column, joined only by the area's top row: every
// run but one is a single pixel.
FillScene combScene() {
  auto console = gridAreaConsole();
  Surface& surface = console->surface();
  for (int x = 1; x < kScreenWidth; x += 2) surface.lineBetween({x, kGridTop + 1}, {x, kScreenHeight - 1}, 0);
  return sceneOf("a comb of 1-pixel teeth", std::move(console), surface, {{PointSpec::at(0, 341), 4, 0}});
}

// 35 % of the pixels black at random (seeded: the same picture every run).
FillScene scatteredScene() {
  auto console = gridAreaConsole();
  Surface& surface = console->surface();
  std::mt19937 random(1995);
  for (int y = kGridTop; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (random() % 100 < 35) surface.lineBetween({x, y}, {x, y}, 0);
  surface.lineBetween({320, 270}, {320, 270}, 7);
  return sceneOf("scattered border pixels", std::move(console), surface, {{PointSpec::at(320, 270 - kGridTop), 4, 0}});
}

}  // namespace vanto::bench
