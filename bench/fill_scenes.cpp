// Completing a scene: the fill's steps read literally, one pixel at a time,
// marking every pixel they paint; the scene's checks. The scenes themselves
// are in fill_pictures.cpp.
#include <algorithm>
#include <cstring>
#include <deque>

#include "fill_scenes.h"
#include "parent_span_fill.h"
#include "scan_line_fill.h"

namespace vanto::bench {
namespace {

constexpr std::size_t kFramePixels = std::size_t(kScreenWidth) * kScreenHeight;

// The steps of the fill, pixel by pixel, as a reference that can say which
// pixels were painted (a painted pixel may keep its colour).
class LiteralSteps {
 public:
  LiteralSteps(std::vector<std::uint8_t>& pixels, std::vector<bool>& painted, const FillCall& call)
      : pixels_(pixels), painted_(painted), view_(call.viewport), paint_(call.paint), border_(call.border) {}

  void run(Pixel seed) {
    if (at(seed.x, seed.y) == border_) return;
    int first = seed.x, last = seed.x;
    while (first > view_.xmin && at(first - 1, seed.y) != border_) --first;
    while (last < view_.xmax && at(last + 1, seed.y) != border_) ++last;
    paintRun(seed.y, first, last);
    queue_.push_back({seed.y, first, last, +1});
    process({seed.y, first, last, -1});
    while (!queue_.empty()) {
      const Span span = queue_.front();
      queue_.pop_front();
      process(span);
    }
  }

 private:
  struct Span {
    int row, first, last, direction;
  };
  std::uint8_t& at(int x, int y) { return pixels_[std::size_t(y) * kScreenWidth + x]; }
  bool paintRun(int y, int first, int last) {
    bool changed = false;
    for (int x = first; x <= last; ++x) {
      changed |= at(x, y) != paint_;
      at(x, y) = paint_;
      painted_[std::size_t(y) * kScreenWidth + x] = true;
    }
    return changed;
  }
  int extendRight(int x, int y) {
    while (x < view_.xmax && at(x + 1, y) != border_) ++x;
    return x;
  }
  void process(Span parent) {
    const int y = parent.row + parent.direction;
    if (y < view_.ymin || y > view_.ymax) return;
    int x = parent.first;
    while (x <= parent.last && at(x, y) == border_) ++x;
    if (x > parent.last) return;
    int first = x;
    if (x == parent.first)
      while (first > view_.xmin && at(first - 1, y) != border_) --first;
    int last = extendRight(x, y);
    bool leftChanged = false;
    for (int c = first; c < parent.first; ++c) leftChanged |= at(c, y) != paint_;
    const bool changed = paintRun(y, first, last);
    if (leftChanged && parent.first - first >= 2) queue_.push_back({y, first, parent.first - 1, -parent.direction});
    if (changed) queue_.push_back({y, first, last, parent.direction});
    for (x = last + 1; x <= parent.last; ++x) {
      if (at(x, y) == border_) continue;
      const int runLast = extendRight(x, y);
      if (paintRun(y, x, runLast)) queue_.push_back({y, x, runLast, parent.direction});
      last = runLast;
      x = runLast;
    }
    if (last - parent.last >= 2) queue_.push_back({y, parent.last + 2, last, -parent.direction});
  }

  std::vector<std::uint8_t>& pixels_;
  std::vector<bool>& painted_;
  Rect view_;
  std::uint8_t paint_, border_;
  std::deque<Span> queue_;
};

std::vector<std::uint8_t> pixelsOf(const Surface& surface) {
  return {surface.frame().pixels().begin(), surface.frame().pixels().end()};
}

// A colour that is neither of the two.
std::uint8_t otherThan(std::uint8_t a, std::uint8_t b) {
  std::uint8_t colour = 0;
  while (colour == a || colour == b) ++colour;
  return colour;
}

}  // namespace

void FillScene::complete() {
  Surface program = *before;
  fillAsTheProgram(program);
  after = pixelsOf(program);

  // The same calls read literally, each marking what it paints.
  const std::vector<std::uint8_t> start = pixelsOf(*before);
  std::vector<std::uint8_t> literal = start;
  std::vector<bool> paintedByAny(kFramePixels, false);
  textbookBefore = start;
  for (const FillCall& call : calls) {
    std::vector<bool> painted(kFramePixels, false);
    LiteralSteps(literal, painted, call).run(call.seed);
    // A textbook fill stops at pixels of the paint colour, so the pixels this
    // call repaints in their own colour are marked for it in another colour.
    // Such a call stops where rows already had its colour, short of pixels
    // a textbook fill would go on to: those become the paint colour for it.
    bool repaints = false;
    for (std::size_t i = 0; i < kFramePixels; ++i) {
      if (painted[i] && !paintedByAny[i] && start[i] == call.paint) {
        textbookBefore[i] = otherThan(call.paint, call.border);
        repaints = true;
      }
      paintedByAny[i] = paintedByAny[i] || painted[i];
    }
    for (int y = call.viewport.ymin; repaints && y <= call.viewport.ymax; ++y)
      for (int x = call.viewport.xmin; x <= call.viewport.xmax; ++x) {
        const std::size_t i = std::size_t(y) * kScreenWidth + std::size_t(x);
        if (!paintedByAny[i] && start[i] != call.border) textbookBefore[i] = call.paint;
      }
  }
  if (literal != after) mismatch = "the fill's literal steps paint other pixels";

  // Every painted pixel once: the runs of painted pixels of one colour.
  touched = {kScreenWidth, kScreenHeight, -1, -1};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth;) {
      const std::size_t i = std::size_t(y) * kScreenWidth + x;
      if (!paintedByAny[i]) {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < kScreenWidth && paintedByAny[i + (end + 1 - x)] && after[i + (end + 1 - x)] == after[i]) ++end;
      runs.push_back({std::uint32_t(i), std::uint32_t(end - x + 1), after[i]});
      paintedPixels += std::size_t(end - x + 1);
      touched = {std::min(touched.xmin, x), std::min(touched.ymin, y), std::max(touched.xmax, end),
                 std::max(touched.ymax, y)};
      x = end + 1;
    }
  }
  if (runs.empty()) {
    mismatch = "the fills paint nothing";
    return;
  }
  // The fills look one row beyond what they paint, and read whole words
  // around it.
  touched = {std::max(touched.xmin - 32, 0), std::max(touched.ymin - 1, 0),
             std::min(touched.xmax + 32, kScreenWidth - 1), std::min(touched.ymax + 1, kScreenHeight - 1)};

  std::vector<std::uint8_t> stored = start;
  for (const PaintedRun& run : runs) std::memset(stored.data() + run.offset, run.colour, run.length);
  if (mismatch.empty() && stored != after) mismatch = "the painted runs do not make the filled frame";

  // The parent-span fill must paint the same pixels the same colours.
  std::vector<std::uint8_t> textbookExpected = textbookBefore;
  for (const PaintedRun& run : runs) std::memset(textbookExpected.data() + run.offset, run.colour, run.length);
  ParentSpanFill parentSpan;
  std::vector<std::uint8_t> textbook = textbookBefore;
  for (const FillCall& call : calls)
    parentSpan.run(textbook.data(),
                   {call.viewport.xmin, call.viewport.ymin, call.viewport.xmax, call.viewport.ymax, kScreenWidth},
                   call.seed.x, call.seed.y, call.paint, call.border);
  if (mismatch.empty() && textbook != textbookExpected) mismatch = "the parent-span fill paints other pixels";
  ScanLineFill scanLine;
  textbook = textbookBefore;
  for (const FillCall& call : calls)
    scanLine.run(textbook.data(),
                 {call.viewport.xmin, call.viewport.ymin, call.viewport.xmax, call.viewport.ymax, kScreenWidth},
                 call.seed.x, call.seed.y, call.paint, call.border);
  if (mismatch.empty() && textbook != textbookExpected) mismatch = "the scan-line fill paints other pixels";
}

}  // namespace vanto::bench
