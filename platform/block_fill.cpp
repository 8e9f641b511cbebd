// The fill's steps on the bit masks of a block of 64 rows of 32 or 64
// columns: bit i of a row's masks is column left + i. The steps are those of
// the word-wide fill, in the same order (a child run that was already all of
// the paint colour is not queued), so the queue's peak comes out the same. A
// span is kept as the bits of its columns, its row and its direction; a
// parent over a run of exactly its own columns, as in a square's rows, is a
// few mask operations, and with nothing else queued the rows after it are
// walked without the queue. Runs are painted as the steps go, and the bytes
// of every row read are kept, so that a fill handed back leaves the pixels
// as they were.
#include "platform/block_fill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <limits>

#include "platform/fill_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vanto {

namespace {

constexpr int kBlockRows = 64;
constexpr std::size_t kBlockQueue = 128;  // a power of two

// The columns of a block row, a bit each.
template <std::unsigned_integral Mask>
struct Columns {
  static constexpr int kCount = std::numeric_limits<Mask>::digits;
  static constexpr Mask kAll = ~Mask(0);
  static constexpr int kTop = kCount - 1;

  // Bits low..high, 0 <= low <= high <= kTop; bits 0..x; bits below x.
  static constexpr Mask range(int low, int high) { return Mask(kAll >> (kTop - high)) & Mask(kAll << low); }
  static constexpr Mask upTo(int x) { return Mask(kAll >> (kTop - x)); }
  static constexpr Mask below(int x) { return Mask((Mask(1) << x) - 1); }
  static int lowest(Mask bits) { return std::countr_zero(bits); }
  static int highest(Mask bits) { return kTop - std::countl_zero(bits); }
  // The last column of the open run through x, and its first.
  static int runLast(Mask open, int x) { return x + std::countr_one(Mask(open >> x)) - 1; }
  static int runFirst(Mask open, int x) { return x - std::countl_one(Mask(open << (kTop - x))) + 1; }
};

// A block row's pixels, read once for the masks of both colours and kept to
// be put back.
template <std::unsigned_integral Mask>
class RowBytes {
 public:
  static constexpr int kChunks = Columns<Mask>::kCount / 16;
  RowBytes() = default;
  explicit RowBytes(const std::uint8_t* p) {
#if defined(__SSE2__)
    for (int i = 0; i < kChunks; ++i) chunks_[i].bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
#else
    std::copy_n(p, Columns<Mask>::kCount, bytes_.begin());
#endif
  }
  // Bit i set where pixel i has the colour.
  Mask equal(std::uint8_t colour) const {
    Mask bits = 0;
#if defined(__SSE2__)
    const __m128i pattern = _mm_set1_epi8(static_cast<char>(colour));
    for (int i = 0; i < kChunks; ++i)
      bits |= Mask(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(chunks_[i].bytes, pattern)))) << (16 * i);
#else
    for (int i = 0; i < Columns<Mask>::kCount; ++i) bits |= Mask(bytes_[i] == colour) << i;
#endif
    return bits;
  }
  void storeTo(std::uint8_t* p) const {
#if defined(__SSE2__)
    for (int i = 0; i < kChunks; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * i), chunks_[i].bytes);
#else
    std::copy(bytes_.begin(), bytes_.end(), p);
#endif
  }

 private:
#if defined(__SSE2__)
  struct Chunk {
    __m128i bytes;
  };
  std::array<Chunk, kChunks> chunks_;
#else
  std::array<std::uint8_t, Columns<Mask>::kCount> bytes_;
#endif
};

// Sets runs of at most 64 pixels to one colour, in overlapping stores from
// a register that holds the colour in every byte.
class RunFiller {
 public:
  explicit RunFiller(std::uint8_t colour)
#if defined(__SSE2__)
      : pattern_(_mm_set1_epi8(static_cast<char>(colour)))
#else
      : colour_(colour)
#endif
  {
  }
  void operator()(std::uint8_t* p, int n) const {
#if defined(__SSE2__)
    const auto put = [this](std::uint8_t* at) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pattern_); };
    if (n >= 16) {
      put(p);
      put(p + n - 16);
      if (n > 32) {
        put(p + 16);
        put(p + n - 32);
      }
    } else if (n >= 8) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p), pattern_);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p + n - 8), pattern_);
    } else {
      scan::setRun(p, std::size_t(n), static_cast<std::uint8_t>(_mm_cvtsi128_si32(pattern_)));
    }
#else
    scan::setRun(p, std::size_t(n), colour_);
#endif
  }

 private:
#if defined(__SSE2__)
  __m128i pattern_;
#else
  std::uint8_t colour_;
#endif
};

template <std::unsigned_integral Mask>
struct BlockSpan {
  Mask columns;
  int row, direction;
};

template <std::unsigned_integral Mask>
class BlockFill {
  using C = Columns<Mask>;
  using Span = BlockSpan<Mask>;

 public:
  BlockFill(std::uint8_t* pixels, const Rect& view, int left, int top, std::uint8_t paint, std::uint8_t border,
            std::size_t limit)
      : block_(pixels + std::ptrdiff_t(top) * kScreenWidth + left),
        firstRow_(view.ymin - top),
        lastRow_(view.ymax - top),
        paint_(paint),
        border_(border),
        limit_(std::min(limit, kBlockQueue)),
        inView_(C::range(std::max(view.xmin - left, 0), std::min(view.xmax - left, C::kTop))),
        escapes_(Mask(left > view.xmin ? 1 : 0) | (left + C::kTop < view.xmax ? Mask(1) << C::kTop : Mask(0))) {}

  // The whole fill on the masks; false where the block cannot hold it. The
  // steps are written out in one function, so that the queue's and the
  // block's state stay in registers.
  bool run(int seedRow, int seedColumn) {
    std::uint64_t loaded = 0;
    Mask* const borders = borders_.data();
    Mask* const paints = paints_.data();
    RowBytes<Mask>* const originals = originals_.data();
    Span* const spans = spans_.data();
    std::size_t head = 0, count = 0, peak = 0;
    const std::uint8_t paintColour = paint_, borderColour = border_;
    const Mask inView = inView_, escapes = escapes_;
    const std::size_t limit = limit_;
    const int firstRow = firstRow_, lastRow = lastRow_;

    const RunFiller fillRun(paintColour);
    const auto load = [&](int row) {
      const std::uint64_t bit = std::uint64_t(1) << row;
      if ((loaded & bit) != 0) return;
      loaded |= bit;
      const RowBytes<Mask>& bytes = originals[row] = RowBytes<Mask>(rowPixels(row));
      borders[row] = bytes.equal(borderColour);
      paints[row] = bytes.equal(paintColour);
    };
    // A painted pixel takes the paint colour (which is not the border colour).
    const auto paint = [&](int row, Mask run) {
      if ((run & ~paints[row]) == 0) return;
      paints[row] |= run;
      const int first = C::lowest(run);
      fillRun(rowPixels(row) + first, std::countr_one(Mask(run >> first)));
    };
    const auto changes = [&](int row, Mask run) { return (run & ~paints[row]) != 0; };
    const auto push = [&](Span span) {
      if (count >= limit) return false;
      spans[(head + count) % kBlockQueue] = span;
      peak = std::max(peak, ++count);
      return true;
    };
    // Whether the open pixels around `columns` are exactly those columns.
    const auto sameRun = [](Mask open, Mask columns) {
      return (open & Mask(columns | Mask(columns << 1) | Mask(columns >> 1))) == columns;
    };

    // Looks at the next row in the parent's direction, paints the runs found
    // there and queues them as the steps say; false where the block cannot
    // hold what follows.
    const auto process = [&](const Span& parent) {
      const int direction = parent.direction;
      const Mask columns = parent.columns;
      int row = parent.row + direction;
      if (row < firstRow || row > lastRow) return true;  // no row there to look at
      if (row < 0 || row >= kBlockRows) return false;
      load(row);
      Mask open = ~borders[row] & inView;

      // A run of exactly the parent's columns: the child is the parent moved
      // on. With nothing else queued the child is the next parent, and so on
      // while the rows go on the same: they are walked without the queue,
      // which would have held that one child (the seed's push has shown that
      // the limit allows one).
      if (sameRun(open, columns)) {
        if (!changes(row, columns)) return true;  // painting it would change nothing
        paint(row, columns);
        if (count > 0) return push({columns, row, direction});
        peak = std::max<std::size_t>(peak, 1);
        for (;;) {
          const int next = row + direction;
          if (next < firstRow || next > lastRow) return true;
          if (next < 0 || next >= kBlockRows) return false;
          load(next);
          open = ~borders[next] & inView;
          if (!sameRun(open, columns)) return push({columns, row, direction});
          if (!changes(next, columns)) return true;
          paint(next, columns);
          row = next;
        }
      }

      const Mask under = open & columns;
      if (under == 0) return true;
      const int parentFirst = C::lowest(columns), parentLast = C::highest(columns);
      // The first child also reaches left when it starts right at the parent's start.
      const int x = C::lowest(under);
      const int first = x == parentFirst ? C::runFirst(open, x) : x;
      int last = C::runLast(open, x);
      Mask run = C::range(first, last);
      if ((run & escapes) != 0) return false;
      const bool leftChanged = changes(row, run & C::below(parentFirst));
      const bool changed = changes(row, run);
      paint(row, run);
      if (leftChanged && parentFirst - first >= 2 && !push({C::range(first, parentFirst - 1), row, -direction}))
        return false;
      if (changed && !push({run, row, direction})) return false;

      // Further runs that start under the parent; the last may reach beyond it.
      for (Mask further = under & ~C::upTo(last); further != 0; further &= ~C::upTo(last)) {
        const int start = C::lowest(further);
        last = C::runLast(open, start);
        run = C::range(start, last);
        if ((run & escapes) != 0) return false;
        const bool runChanged = changes(row, run);
        paint(row, run);
        if (runChanged && !push({run, row, direction})) return false;
      }

      // The overhang past the parent looks back, without the column next to
      // the parent's end: that pixel on the parent's row is a border pixel.
      return last - parentLast < 2 || push({C::range(parentLast + 2, last), row, -direction});
    };

    const bool fits = [&] {
      // The seed's run, unless it may go on past the block.
      load(seedRow);
      const Mask seedOpen = ~borders[seedRow] & inView;
      const Mask seedRun = C::range(C::runFirst(seedOpen, seedColumn), C::runLast(seedOpen, seedColumn));
      if ((seedRun & escapes) != 0) return false;
      paint(seedRow, seedRun);
      if (!push({seedRun, seedRow, +1})) return false;
      // The seed span looks up at once, before anything is taken from the queue.
      Span parent{seedRun, seedRow, -1};
      for (;;) {
        if (!process(parent)) return false;
        if (count == 0) return true;
        parent = spans[head];
        head = (head + 1) % kBlockQueue;
        --count;
      }
    }();
    loaded_ = loaded;
    peak_ = peak;
    return fits;
  }

  // Puts back the rows the fill has read, and painted.
  void undo() const {
    for (std::uint64_t rows = loaded_; rows != 0; rows &= rows - 1) {
      const int row = std::countr_zero(rows);
      originals_[std::size_t(row)].storeTo(rowPixels(row));
    }
  }

  std::size_t peak() const { return peak_; }

 private:
  std::uint8_t* rowPixels(int row) const { return block_ + std::ptrdiff_t(row) * kScreenWidth; }

  std::uint8_t* block_;     // the block's top-left pixel
  int firstRow_, lastRow_;  // the viewport's rows, in rows of the block
  std::uint8_t paint_, border_;
  std::size_t limit_;
  Mask inView_;   // the viewport's columns
  Mask escapes_;  // the block's sides where the viewport goes on

  std::uint64_t loaded_ = 0;  // the rows read, a bit each
  std::array<Mask, kBlockRows> borders_, paints_;
  std::array<RowBytes<Mask>, kBlockRows> originals_;
  std::array<Span, kBlockQueue> spans_;
  std::size_t peak_ = 0;
};

template <std::unsigned_integral Mask>
std::optional<std::size_t> fillIn(std::uint8_t* pixels, const Rect& view, Pixel seed, std::uint8_t paint,
                                  std::uint8_t border, std::size_t queueLimit) {
  constexpr int kWidth = Columns<Mask>::kCount;
  // The seed in the middle of the block, as far as the screen allows.
  const int left = std::clamp(seed.x - kWidth / 2, 0, kScreenWidth - kWidth);
  const int top = std::clamp(seed.y - kBlockRows / 2, 0, kScreenHeight - kBlockRows);
  BlockFill<Mask> fill(pixels, view, left, top, paint, border, queueLimit);
  if (fill.run(seed.y - top, seed.x - left)) return fill.peak();
  fill.undo();
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> fillInBlock(std::uint8_t* pixels, const Rect& view, Pixel seed, std::uint8_t paint,
                                       std::uint8_t border, std::size_t queueLimit) {
  if (paint == border) return std::nullopt;
  if (auto peak = fillIn<std::uint32_t>(pixels, view, seed, paint, border, queueLimit)) return peak;
  return fillIn<std::uint64_t>(pixels, view, seed, paint, border, queueLimit);
}

}  // namespace vanto
