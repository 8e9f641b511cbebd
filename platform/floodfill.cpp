// The flood fill bounded by a border colour. It works on horizontal runs
// with a first-in, first-out queue of spans, never recursing, and scans and
// paints whole runs a word (or a memchr/memset) at a time, because the largest
// fills of the program cover most of the screen. A small region bounded by
// another colour is done on the bit masks of a block of rows (block_fill.h).
//
// The order of the steps is part of the result: a child run that was already
// entirely of the paint colour is not queued, so the fill stops spreading past
// rows that had the paint colour, and the letter-erasing fill of play relies on
// exactly where it stops.
#include <algorithm>
#include <bit>
#include <vector>

#include "platform/block_fill.h"
#include "platform/fill_scan.h"
#include "platform/surface.h"

namespace vanto {

namespace {

using namespace scan;

// A span in one word: the offset of its row in the pixels (y * width) in the
// low half, then its first column and its length, and in the top bit whether
// it looks up. The same span one row further on is one addition away.
constexpr std::uint64_t kUpBit = std::uint64_t(1) << 63;
constexpr std::uint64_t packSpan(int rowOffset, int first, int last, int direction) {
  return std::uint64_t(std::uint32_t(rowOffset)) | std::uint64_t(std::uint32_t(first)) << 32 |
         std::uint64_t(std::uint32_t(last - first + 1)) << 48 | (direction < 0 ? kUpBit : 0);
}
constexpr int spanRowOffset(std::uint64_t span) { return int(std::uint32_t(span)); }
constexpr int spanFirst(std::uint64_t span) { return int((span >> 32) & 0xffff); }
constexpr int spanLength(std::uint64_t span) { return int((span >> 48) & 0x7fff); }
constexpr int spanDirection(std::uint64_t span) { return (span & kUpBit) != 0 ? -1 : +1; }

// What the fill paints in.
struct FillArea {
  std::uint8_t* pixels;
  int xmin, xmax, topOffset, bottomOffset;  // rows as offsets y * width
  std::uint8_t paint, border;
  std::uint64_t borders;  // the border colour in every byte
};

// The pending spans: a ring whose size is a power of two. `room` is where the
// next push must grow the ring or give up.
struct FillQueue {
  std::uint64_t* spans;
  std::size_t mask, head, count, peak, room;
  bool full;  // a span could not be queued: the fill stops
};

struct QueueStorage {
  std::vector<std::uint64_t>& spans;
  std::size_t limit;
  ErrorChannel& errors;
};

[[gnu::noinline]] void makeRoom(const QueueStorage& storage, FillQueue& queue) {
  if (queue.count >= storage.limit) {
    storage.errors.raise(kOutOfMemory);
    queue.full = true;
    return;
  }
  std::vector<std::uint64_t> larger(storage.spans.empty() ? 256 : storage.spans.size() * 2);
  for (std::size_t i = 0; i < queue.count; ++i) larger[i] = queue.spans[(queue.head + i) & queue.mask];
  storage.spans.swap(larger);
  queue.spans = storage.spans.data();
  queue.mask = storage.spans.size() - 1;
  queue.head = 0;
  queue.room = std::min(storage.limit, storage.spans.size());
}

inline bool push(const QueueStorage& storage, FillQueue& queue, std::uint64_t span) {
  if (queue.count >= queue.room) {
    makeRoom(storage, queue);
    if (queue.full) return false;
  }
  queue.spans[(queue.head + queue.count) & queue.mask] = span;
  if (++queue.count > queue.peak) queue.peak = queue.count;
  return true;
}

// The first non-border column of x..last, or last + 1.
inline int firstOpen(const FillArea& area, const std::uint8_t* row, int x, int last) {
  if (row[x] != area.border) return x;
  return x + static_cast<int>(findOther(row + x, static_cast<std::size_t>(last - x + 1), area.border));
}

// The last column of the run through the non-border pixel x: up to a border
// pixel or the viewport's right edge. The next pixel is looked at on its own
// first: a word read over the pixel the previous span has just painted would
// wait for that write.
inline int runEnd(const FillArea& area, const std::uint8_t* row, int x) {
  if (x == area.xmax || row[x + 1] == area.border) return x;
  if (x + 8 <= area.xmax + 1) {
    const std::uint64_t found = zeroBytes(load(row + x) ^ area.borders);
    if (found != 0) return x + static_cast<int>(firstFlagged(found)) - 1;
    const auto rest = static_cast<std::size_t>(area.xmax + 1 - (x + 8));
    return x + 8 + static_cast<int>(findEqual(row + x + 8, rest, area.border)) - 1;
  }
  while (x < area.xmax && row[x + 1] != area.border) ++x;
  return x;
}

// The first column of the run through the non-border pixel x, likewise leftwards.
inline int runStart(const FillArea& area, const std::uint8_t* row, int x) {
  if (x == area.xmin || row[x - 1] == area.border) return x;
  if (x - 8 >= area.xmin) {
    const std::uint64_t found = zeroBytes(load(row + x - 8) ^ area.borders);
    if (found != 0) return x - 8 + static_cast<int>(lastFlagged(found)) + 1;
    const auto rest = static_cast<std::size_t>(x - 8 - area.xmin);
    return x - 8 - static_cast<int>(trailingOthers(row + area.xmin, rest, area.border));
  }
  while (x > area.xmin && row[x - 1] != area.border) --x;
  return x;
}

// Paints columns first..last; true if any of them did not have the paint colour.
inline bool paintRun(const FillArea& area, std::uint8_t* row, int first, int last) {
  std::uint8_t* p = row + first;
  const auto length = static_cast<std::size_t>(last - first + 1);
  if (!anyOther(p, length, area.paint)) return false;
  setRun(p, length, area.paint);
  return true;
}

// Bits low..high of a word, 0 <= low <= high <= 63.
constexpr std::uint64_t bitRange(int low, int high) {
  return (~std::uint64_t(0) >> (63 - high)) & (~std::uint64_t(0) << low);
}

constexpr int kWindow = 32;     // columns read at once by the short path
constexpr int kWindowLead = 8;  // of them before the parent's first column
constexpr int kShortestOverhangRoom = 8;
constexpr std::uint64_t kWindowBits = bitRange(0, kWindow - 1);

// Where a short parent's spans go. Far from the queue's limit they are
// appended without a branch: the slot is written either way and counted only
// when the span is due, and the count stays in a register until the parent
// is done. Near the limit each due span is pushed and may fail.
class RingAppender {
 public:
  explicit RingAppender(FillQueue& queue)
      : queue_(queue), spans_(queue.spans), mask_(queue.mask), end_(queue.head + queue.count) {}
  bool add(std::uint64_t span, bool due) {
    spans_[end_ & mask_] = span;
    end_ += due ? 1 : 0;
    return true;
  }
  // The count only grew, so its last value is the peak.
  void finish() {
    queue_.count = end_ - queue_.head;
    queue_.peak = std::max(queue_.peak, queue_.count);
  }

 private:
  FillQueue& queue_;
  std::uint64_t* spans_;
  std::size_t mask_, end_;
};

class CheckedPusher {
 public:
  CheckedPusher(const QueueStorage& storage, FillQueue& queue) : storage_(storage), queue_(queue) {}
  bool add(std::uint64_t span, bool due) { return !due || push(storage_, queue_, span); }
  void finish() {}

 private:
  const QueueStorage& storage_;
  FillQueue& queue_;
};

// The most spans one short parent can queue: its left part, its first child,
// a further run for every other column under it, and the overhang.
constexpr std::size_t kMostQueuedByShortParent = 3 + kWindow / 2;

// processSpan for a parent short enough that the columns around it on the next
// row fit in one 32-column window. The window's border and paint pixels become
// two bit masks, and the runs, their ends and whether they change come out of
// bit counts instead of a branch per pixel, which is what costs on rows broken
// up by scattered border pixels.
template <class Spans>
void processWindow(const FillArea& area, Spans& spans, std::uint8_t* window, int windowStart, int offset, int length,
                   int direction, std::uint64_t open, std::uint64_t unpainted) {
  const int parentFirst = kWindowLead, parentLast = kWindowLead + length - 1;
  const std::uint64_t under = open & bitRange(parentFirst, parentLast);
  // The last column of the run through the open column x: there is a border,
  // the viewport's edge or the window's end at or after parentLast.
  const auto runLast = [&](int x) { return x + std::countr_zero(~open >> x) - 1; };
  const auto changed = [&](int first, int last) { return (unpainted & bitRange(first, last)) != 0; };
  // The runs are painted together at the end, or where the fill stops.
  std::uint64_t paintBits = 0;
  const auto paint = [&](int first, int last) { paintBits |= bitRange(first, last); };
  const auto finish = [&] {
    setMasked32(window, static_cast<std::uint32_t>(paintBits), area.paint);
    spans.finish();
  };
  // Spans on this row, onward (the parent's direction) or back; only the
  // columns differ from one to the next.
  const std::uint64_t onward = std::uint64_t(std::uint32_t(offset)) | (direction < 0 ? kUpBit : 0);
  const std::uint64_t back = onward ^ kUpBit;
  const auto span = [windowStart](std::uint64_t row, int first, int last) {
    return row | std::uint64_t(std::uint32_t(windowStart + first)) << 32 |
           std::uint64_t(std::uint32_t(last - first + 1)) << 48;
  };

  // The first child reaches left only when it starts at the parent's first
  // column. Both candidates are worked out and one is taken without a branch;
  // a child that starts later has no columns left of the parent to change.
  const int x = std::countr_zero(under);
  const int reachedLeft = 64 - std::countl_zero(~open & bitRange(0, parentFirst));
  const int first = x - int(x == parentFirst) * (x - reachedLeft);
  int last = runLast(x);
  const bool leftChanged = changed(first, parentFirst - 1);
  const bool restChanged = changed(std::max(first, parentFirst), last);
  paint(first, last);
  if (!spans.add(span(back, first, parentFirst - 1), leftChanged & (parentFirst - first >= 2))) return finish();
  if (!spans.add(span(onward, first, last), leftChanged | restChanged)) return finish();

  for (std::uint64_t further = under & ~bitRange(0, last); further != 0; further &= ~bitRange(0, last)) {
    const int start = std::countr_zero(further);
    last = runLast(start);
    const bool runChanged = changed(start, last);
    paint(start, last);
    if (!spans.add(span(onward, start, last), runChanged)) return finish();
  }
  spans.add(span(back, parentLast + 2, last), last - parentLast >= 2);
  finish();
}

// Takes the parent by the window when it fits; false, having done nothing,
// when it is too long or a run may reach out of the window.
inline bool processShortSpan(const FillArea& area, const QueueStorage& storage, FillQueue& queue, std::uint64_t parent,
                             int offset) {
  const int a = spanFirst(parent), length = spanLength(parent);
  if (length > kWindow - kWindowLead - kShortestOverhangRoom) return false;
  const int windowStart = a - kWindowLead;
  if (offset + windowStart < 0 || offset + windowStart + kWindow > kScreenWidth * kScreenHeight) return false;
  std::uint8_t* const window = area.pixels + offset + windowStart;
  const std::uint64_t inView =
      bitRange(std::max(area.xmin - windowStart, 0), std::min(area.xmax - windowStart, kWindow - 1));
  const ByteMasks masks = equalMasks32(window, area.border, area.paint);
  const std::uint64_t open = ~std::uint64_t(masks.first) & inView;
  const int parentFirst = kWindowLead, parentLast = kWindowLead + length - 1;
  if ((open & bitRange(parentFirst, parentLast)) == 0) return true;
  if (((~open & kWindowBits) >> parentLast) == 0) return false;  // open up to the window's end
  if (((open >> parentFirst & 1) != 0) & ((~open & bitRange(0, parentFirst)) == 0)) return false;  // or its start
  const int direction = spanDirection(parent);
  const std::uint64_t unpainted = ~std::uint64_t(masks.second);
  if (queue.room - queue.count >= kMostQueuedByShortParent) {
    RingAppender spans(queue);
    processWindow(area, spans, window, windowStart, offset, length, direction, open, unpainted);
  } else {
    CheckedPusher spans(storage, queue);
    processWindow(area, spans, window, windowStart, offset, length, direction, open, unpainted);
  }
  return true;
}

// What lies under a parent of at most kLongestFitted columns on the next row,
// read as one window from the column before it: only border pixels (the
// parent is done), or a run of exactly the parent's columns, closed by border
// pixels or the viewport's edges, which changes or not. Such a run is the
// whole of the parent's work: it has no left part, no further runs and no
// overhang, and is queued, moved on by a row, only if it changes. This is
// what the rows of a rectangle or of a straight band find.
enum class Under { onlyBorder, sameRunUnchanged, sameRunChanged, other };
constexpr int kLongestFitted = kWindow - 2;

inline Under underParent(const FillArea& area, int offset, int a, int length) {
  if (length == 1) {
    // One pixel (thin strokes, the teeth of a comb) is read pixel by pixel: a
    // window read over a neighbour just painted would wait for that write.
    const std::uint8_t* p = area.pixels + offset + a;
    if (p[0] == area.border) return Under::onlyBorder;
    if ((a != area.xmin && p[-1] != area.border) || (a != area.xmax && p[1] != area.border)) return Under::other;
    return p[0] == area.paint ? Under::sameRunUnchanged : Under::sameRunChanged;
  }
  if (length > kLongestFitted) return Under::other;
  const int start = offset + a - 1;
  if (start < 0 || start + kWindow > kScreenWidth * kScreenHeight) return Under::other;
  const ByteMasks masks = equalMasks32(area.pixels + start, area.border, area.paint);
  const auto under = static_cast<std::uint32_t>(bitRange(1, length));
  const std::uint32_t borders = masks.first & under;
  if (borders == under) return Under::onlyBorder;
  const bool closedLeft = a == area.xmin || (masks.first & 1) != 0;
  const bool closedRight = a + length - 1 == area.xmax || (masks.first >> (length + 1) & 1) != 0;
  if (borders != 0 || !closedLeft || !closedRight) return Under::other;
  return (masks.second & under) == under ? Under::sameRunUnchanged : Under::sameRunChanged;
}

// Paints the run under a parent that underParent found the same.
inline void paintSameRun(const FillArea& area, int offset, int a, int length) {
  setRun(area.pixels + offset + a, static_cast<std::size_t>(length), area.paint);
}

// From the row at `offset` on, one row further in the direction of `stride`
// at a time: while the row holds a run of exactly columns a..a+length-1 that
// changes, paints it. Returns the offset of the first row that does not.
[[gnu::noinline]] int walkColumn(const FillArea& area, int offset, int stride, int a, int length) {
  if (length == 1 || length > kLongestFitted) {
    for (; offset >= area.topOffset && offset <= area.bottomOffset; offset += stride) {
      if (underParent(area, offset, a, length) != Under::sameRunChanged) break;
      paintSameRun(area, offset, a, length);
    }
    return offset;
  }
  // The masks underParent works out, once for the whole column.
  const auto under = static_cast<std::uint32_t>(bitRange(1, length));
  const std::uint32_t closing =
      (a != area.xmin ? 1u : 0u) | (a + length - 1 != area.xmax ? std::uint32_t(1) << (length + 1) : 0u);
  const std::uint32_t watched = under | closing;
  const int lastStart = kScreenWidth * kScreenHeight - kWindow;
  for (; offset >= area.topOffset && offset <= area.bottomOffset; offset += stride) {
    const int start = offset + a - 1;
    if (start < 0 || start > lastStart) break;
    const ByteMasks masks = equalMasks32(area.pixels + start, area.border, area.paint);
    if ((masks.first & watched) != closing || (masks.second & under) == under) break;
    paintSameRun(area, offset, a, length);
  }
  return offset;
}

// Processes one parent span: looks at the next row in its direction, paints
// the runs found there and queues them as the steps say.
inline void processSpan(const FillArea& area, const QueueStorage& storage, FillQueue& queue, std::uint64_t parent) {
  const int direction = spanDirection(parent);
  const int offset = spanRowOffset(parent) + direction * kScreenWidth;
  if (offset < area.topOffset || offset > area.bottomOffset) return;
  switch (underParent(area, offset, spanFirst(parent), spanLength(parent))) {
    case Under::onlyBorder:
    case Under::sameRunUnchanged: return;
    case Under::sameRunChanged:
      paintSameRun(area, offset, spanFirst(parent), spanLength(parent));
      push(storage, queue, parent + std::uint64_t(std::int64_t(direction * kScreenWidth)));
      return;
    case Under::other: break;
  }
  if (processShortSpan(area, storage, queue, parent, offset)) return;
  std::uint8_t* row = area.pixels + offset;
  const int a = spanFirst(parent);
  const int parentLast = a + spanLength(parent) - 1;
  int x = firstOpen(area, row, a, parentLast);
  if (x > parentLast) return;

  // The first child also reaches left when it starts right at the parent's start.
  const int first = x == a ? runStart(area, row, a) : x;
  int last = runEnd(area, row, x);
  const bool leftChanged = first < a && paintRun(area, row, first, a - 1);
  const bool restChanged = paintRun(area, row, first < a ? a : first, last);
  if (leftChanged && a - first >= 2 && !push(storage, queue, packSpan(offset, first, a - 1, -direction))) return;
  if ((leftChanged || restChanged) && !push(storage, queue, packSpan(offset, first, last, direction))) return;

  // Further runs that start under the parent; the last may reach beyond it.
  for (x = last + 1; x <= parentLast; x = last + 1) {
    x = firstOpen(area, row, x, parentLast);
    if (x > parentLast) break;
    last = runEnd(area, row, x);
    if (paintRun(area, row, x, last) && !push(storage, queue, packSpan(offset, x, last, direction))) return;
  }

  // The overhang past the parent looks back, without the column next to the
  // parent's end: that pixel on the parent's row is a border pixel.
  if (last - parentLast >= 2) push(storage, queue, packSpan(offset, parentLast + 2, last, -direction));
}

// Fills from the seed inside the viewport; returns the queue's peak.
std::size_t fillRegion(std::uint8_t* raster, const Rect& view, Pixel seed, std::uint8_t paint, std::uint8_t border,
                       FillQueueStorage& queueStorage, ErrorChannel& errors) {
  const FillArea area{raster, view.xmin, view.xmax,        view.ymin * kScreenWidth, view.ymax * kScreenWidth,
                      paint,  border,    kLowBits * border};
  const QueueStorage storage{queueStorage.spans, queueStorage.limit, errors};
  FillQueue queue{storage.spans.data(),
                  storage.spans.empty() ? 0 : storage.spans.size() - 1,
                  0,
                  0,
                  0,
                  std::min(storage.limit, storage.spans.size()),
                  false};

  const int seedOffset = seed.y * kScreenWidth;
  std::uint8_t* seedRow = area.pixels + seedOffset;
  if (seedRow[seed.x] == border) return 0;
  // A fill bounded by its own colour never meets pixels of the paint colour:
  // every run changes, and its spans go down and up the rows as the column
  // walk below takes them. One bounded by another colour, like the erase of
  // a letter, stops at runs that had the paint colour and turns at scattered
  // pixels, which the block's masks take in fewer steps.
  if (paint != border)
    if (const auto peak = fillInBlock(raster, view, seed, paint, border, queueStorage.limit)) return *peak;
  const int first = runStart(area, seedRow, seed.x);
  const int last = runEnd(area, seedRow, seed.x);
  paintRun(area, seedRow, first, last);
  if (!push(storage, queue, packSpan(seedOffset, first, last, +1))) return queue.peak;
  // The seed span looks up at once, before anything is taken from the queue.
  processSpan(area, storage, queue, packSpan(seedOffset, first, last, -1));

  // The queue and the viewport again, where the short loop below keeps them
  // in registers.
  const int topOffset = area.topOffset, bottomOffset = area.bottomOffset;
  while (!queue.full && queue.count > 0) {
    // Parents over a run of their own columns, as in rectangles and thin
    // strokes, are done here: the child is the parent moved on by a row.
    // Taking a span off leaves room for its child, so the ring needs no
    // checks and its peak cannot grow.
    std::uint64_t* const spans = queue.spans;
    const std::size_t mask = queue.mask;
    std::size_t head = queue.head, count = queue.count;
    std::uint64_t parent = 0;
    bool other = false;
    while (count > 0) {
      parent = spans[head];
      head = (head + 1) & mask;
      --count;
      const int stride = spanDirection(parent) * kScreenWidth;
      const int offset = spanRowOffset(parent) + stride;
      if (offset < topOffset || offset > bottomOffset) continue;  // no row there to look at
      const int a = spanFirst(parent), length = spanLength(parent);
      const Under under = underParent(area, offset, a, length);
      if (under == Under::other) {
        other = true;
        break;
      }
      if (under == Under::sameRunChanged) {
        paintSameRun(area, offset, a, length);
        std::uint64_t child = parent + std::uint64_t(std::int64_t(stride));
        // With nothing else pending the child is the next parent, and so on
        // down a rectangle: the rows are walked without the queue, and the
        // last child is queued to be looked at as usual.
        if (count == 0) {
          const int stop = walkColumn(area, offset + stride, stride, a, length);
          child += std::uint64_t(std::int64_t(stop - offset - stride));
        }
        spans[(head + count) & mask] = child;
        ++count;
      }
    }
    queue.head = head;
    queue.count = count;
    if (other) processSpan(area, storage, queue, parent);
  }
  return queue.peak;
}

}  // namespace

void Surface::fillFrom(Pixel seed, int paint, int border) {
  if (mode_ != DisplayMode::graphics || !insideViewport(seed)) return;
  if (fillWatch_) fillWatch_(*this, seed, paint, border);
  const auto asDrawn = [](int colour) { return static_cast<std::uint8_t>(colour >= 0 && colour < 16 ? colour : 15); };
  fillQueue_.lastPeak =
      fillRegion(frame_.raster(), state_.viewport, seed, asDrawn(paint), asDrawn(border), fillQueue_, errors_);
}

void Surface::floodFill(PointSpec p, ColourArg paint, ColourArg border) {
  if (!requireGraphics()) return;
  const auto paintColour = colourArgument(paint);
  if (!paintColour) return;
  const auto borderColour = border ? colourArgument(border) : paintColour;
  if (!borderColour) return;
  const Pixel seed = state_.resolve(p);
  if (!insideViewport(seed)) return;
  state_.drawColour = *paintColour;
  fillFrom(seed, *paintColour, *borderColour);
}

}  // namespace vanto
