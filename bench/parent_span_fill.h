// The classic parent-span scanline seed fill, kept as the yardstick for the
// program's own flood fill: a stack of spans, each remembering the row it was
// filled from, scanned and painted one pixel at a time. It fills the pixels
// reachable from the seed that are neither border nor paint colour, so on a
// region free of the paint colour it paints exactly what the program's fill
// paints.
#pragma once

#include <cstdint>
#include <vector>

namespace vanto::bench {

// The rectangle the fill stays inside (inclusive) and the row length of the
// pixel buffer.
struct FillBounds {
  int left, top, right, bottom, pitch;
};

class ParentSpanFill {
 public:
  void run(std::uint8_t* pixels, FillBounds bounds, int seedX, int seedY, std::uint8_t paint, std::uint8_t border);

 private:
  // Row y is to be scanned over columns left..right; it was reached from
  // row y - direction.
  struct Span {
    int y, left, right, direction;
  };
  std::vector<Span> stack_;  // kept from fill to fill, like the program's queue
};

}  // namespace vanto::bench
