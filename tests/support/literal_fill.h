// The steps of the surface's flood fill read literally, one pixel at a time:
// the reference the fill's tests and the fill benchmarks' scenes hold the
// word-wide fill to. With a queue limit, a span that finds the queue holding
// `limit` spans stops the fill where it is; with a `painted` map, every pixel
// the steps paint is marked there (a painted pixel may keep its colour).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/surface.h"

namespace vanto::testing {

class LiteralFill {
 public:
  LiteralFill(std::vector<std::uint8_t>& pixels, Rect view, std::uint8_t paint, std::uint8_t border,
              std::size_t limit = Surface::kDefaultFillQueueLimit, std::vector<bool>* painted = nullptr)
      : pixels_(pixels), painted_(painted), view_(view), paint_(paint), border_(border), limit_(limit) {}

  void run(int x, int y) {
    if (at(x, y) == border_) return;
    int first = x, last = x;
    while (first > view_.xmin && at(first - 1, y) != border_) --first;
    while (last < view_.xmax && at(last + 1, y) != border_) ++last;
    paintRun(y, first, last);
    if (!push({y, first, last, +1})) return;
    process({y, first, last, -1});
    while (!full_ && !queue_.empty()) {
      const Span span = queue_.front();
      queue_.pop_front();
      process(span);
    }
  }
  std::size_t peak() const { return peak_; }
  bool ranOutOfRoom() const { return full_; }

 private:
  struct Span {
    int row, first, last, direction;
  };
  static std::size_t indexOf(int x, int y) { return std::size_t(y) * kScreenWidth + std::size_t(x); }
  std::uint8_t& at(int x, int y) { return pixels_[indexOf(x, y)]; }
  bool push(Span span) {
    if (queue_.size() >= limit_) {
      full_ = true;
      return false;
    }
    queue_.push_back(span);
    peak_ = std::max(peak_, queue_.size());
    return true;
  }
  bool paintRun(int y, int first, int last) {
    bool changed = false;
    for (int x = first; x <= last; ++x) {
      changed |= at(x, y) != paint_;
      at(x, y) = paint_;
      if (painted_ != nullptr) (*painted_)[indexOf(x, y)] = true;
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
    if (leftChanged && parent.first - first >= 2 && !push({y, first, parent.first - 1, -parent.direction})) return;
    if (changed && !push({y, first, last, parent.direction})) return;
    for (x = last + 1; x <= parent.last; ++x) {
      if (at(x, y) == border_) continue;
      const int runLast = extendRight(x, y);
      if (paintRun(y, x, runLast) && !push({y, x, runLast, parent.direction})) return;
      last = runLast;
      x = runLast;
    }
    if (last - parent.last >= 2) push({y, parent.last + 2, last, -parent.direction});
  }

  std::vector<std::uint8_t>& pixels_;
  std::vector<bool>* painted_;
  Rect view_;
  std::uint8_t paint_, border_;
  std::size_t limit_, peak_ = 0;
  bool full_ = false;
  std::deque<Span> queue_;
};

}  // namespace vanto::testing
