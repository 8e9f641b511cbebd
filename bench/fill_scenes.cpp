// Completing a scene: the fill's steps read literally, one pixel at a time,
// marking every pixel they paint; the scene's checks. The scenes themselves
// are in fill_pictures.cpp.
#include <algorithm>
#include <cstring>
#include <limits>

#include "fill_scenes.h"
#include "parent_span_fill.h"
#include "scan_line_fill.h"
#include "support/literal_fill.h"

namespace vanto::bench {
namespace {

constexpr std::size_t kFramePixels = std::size_t(kScreenWidth) * kScreenHeight;
// The literal steps run to the end: they are to find every pixel a fill paints.
constexpr std::size_t kNoQueueLimit = std::numeric_limits<std::size_t>::max();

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
    testing::LiteralFill(literal, call.viewport, call.paint, call.border, kNoQueueLimit, &painted)
        .run(call.seed.x, call.seed.y);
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
