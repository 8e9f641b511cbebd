// The pictures the program flood-fills, caught from the program's own drawing
// just before its fills (Surface::watchFills), and a few synthetic pictures
// beside them. A scene also knows, from the
// fill's steps replayed literally, every pixel its fills paint: the plainest
// store writes exactly those, and the textbook fills are given them to fill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/program.h"
#include "platform/surface.h"

namespace vanto::bench {

// A row of painted pixels: where it starts in the frame, its length, its
// colour after the fills.
struct PaintedRun {
  std::uint32_t offset;
  std::uint32_t length;
  std::uint8_t colour;
};

// One fill as the surface takes it: the seed in screen pixels, the viewport
// it stays in, its colours.
struct FillCall {
  Pixel seed;
  Rect viewport;
  std::uint8_t paint, border;
};

struct FillScene {
  std::string name;
  std::unique_ptr<Console> console;  // keeps the error channel of `before`
  std::unique_ptr<Surface> before;   // the screen just before the fills, state and all
  std::vector<FillCall> calls;       // the fills, one after the other

  // Worked out by complete() from the above.
  std::vector<PaintedRun> runs;              // every painted pixel once, row by row
  std::vector<std::uint8_t> after;           // the frame after the fills
  std::vector<std::uint8_t> textbookBefore;  // `before` for the textbook fills (see complete())
  Rect touched;                              // the rows and columns the fills may read or write
  std::size_t paintedPixels = 0;
  std::string mismatch;  // why the scene is not what it claims, or empty

  // Runs the calls on a copy of `before`, replays them literally to find the
  // painted pixels, and checks that the program's fill, the literal steps
  // and the plainest store end on the same frame, and that the textbook
  // fills paint the same pixels.
  void complete();
  // The program's fills on a surface holding `before`.
  void fillAsTheProgram(Surface& surface) const {
    for (const FillCall& call : calls) surface.fillFrom(call.seed, call.paint, call.border);
  }
};

// The program's fills.
FillScene blackSquaresScene();  // the black squares of the grid, as drawGrid fills them
FillScene erasedSquareScene();  // a typed letter erased from its square by the next key
FillScene titleBandScene();     // the title's blue band between its frames
FillScene titleLeafScene();     // the title's red leaf
FillScene headerBoxScene();     // the blue box of the header's logo

// Synthetic pictures: the blank grid area (one run a row, the best case), a
// comb of 1-pixel teeth, and an area strewn with border pixels.
FillScene blankGridAreaScene();
FillScene combScene();
FillScene scatteredScene();

}  // namespace vanto::bench
