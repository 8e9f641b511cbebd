// An ordinary scan-line seed fill that looks at one pixel at a time, the
// other yardstick for the program's flood fill beside the parent-span fill:
// a stack of seed pixels; each seed's run is found and painted, and every run
// of open pixels above and below it gets a seed. Like the parent-span fill it
// fills the pixels reachable from the seed that are neither border nor paint
// colour.
#pragma once

#include <cstdint>
#include <vector>

#include "parent_span_fill.h"

namespace vanto::bench {

class ScanLineFill {
 public:
  void run(std::uint8_t* pixels, FillBounds bounds, int seedX, int seedY, std::uint8_t paint, std::uint8_t border);

 private:
  struct Seed {
    int x, y;
  };
  std::vector<Seed> stack_;  // kept from fill to fill
};

}  // namespace vanto::bench
