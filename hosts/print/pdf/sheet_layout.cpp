// The sheet's pages are laid out before anything is drawn, so the size of the
// clues can be chosen by trying: the largest that fits one page, else the
// smallest over as many pages as it takes.
#include "hosts/print/pdf/sheet_layout.h"

#include <algorithm>
#include <cstddef>

namespace vanto {

namespace {

// The page's measures, in points.
constexpr double kMargin = 36;
constexpr double kColumnGap = 14;
constexpr int kColumns = 3;
constexpr double kTitleSize = 16;
constexpr double kContinuedTitleSize = 11;
constexpr double kBylineSize = 10;
constexpr double kNotesSize = 9;
constexpr double kFooterSize = 8;
constexpr double kLargestSquare = 28;
constexpr double kGridShareOfHeight = 0.6;  // of the space under the header
constexpr double kGridGap = 16;             // under the grid, above the clues beneath it
constexpr double kLineSpacing = 1.22;       // a line's height over its size
constexpr double kClueSizeStep = 0.5;
constexpr double kNumberGap = 4;      // between a clue's number and its text
constexpr double kHeadingGrowth = 2;  // a heading's size over its clues'

// A column of clues on a page.
struct Frame {
  double x = 0;
  double top = 0;
  double bottom = 0;
  std::size_t page = 0;
};

struct Geometry {
  PaperSize paper;
  double left = kMargin;
  double right = 0;
  double contentBottom = 0;
  double columnWidth = 0;

  double columnX(int column) const { return left + column * (columnWidth + kColumnGap); }
  double contentWidth() const { return right - left; }
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The longest start of the word, in whole UTF-8 characters (one at least), that fits the width.
std::size_t fittingPrefix(std::string_view word, double width, Face face, double size, const TextMeasure& measure) {
  std::size_t fits = 0;
  for (std::size_t end = 1; end <= word.size(); ++end) {
    if (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;
    if (fits != 0 && measure.width(word.substr(0, end), face, size) > width) break;
    fits = end;
  }
  return fits;
}

double placeText(LaidOutPage& page, double x, double baseline, Face face, double size, std::string text) {
  page.texts.push_back({x, baseline, face, size, std::move(text)});
  return baseline;
}

// The header of a page: the title, and on the first page the byline and the
// notes under it; a rule closes it. Returns where the content starts.
double placeHeader(LaidOutPage& page, const std::string& title, const PrintSheet* full, const Geometry& geometry,
                   const TextMeasure& measure) {
  const double titleSize = full ? kTitleSize : kContinuedTitleSize;
  double y = placeText(page, geometry.left, kMargin + titleSize * 0.8, Face::bold, titleSize, title);
  if (full && !full->byline.empty())
    y = placeText(page, geometry.left, y + kBylineSize * 1.5, Face::regular, kBylineSize, full->byline);
  if (full && !full->notes.empty()) {
    y += kNotesSize * 0.4;
    for (std::string& line : wrappedLines(full->notes, geometry.contentWidth(), Face::regular, kNotesSize, measure))
      y = placeText(page, geometry.left, y + kNotesSize * kLineSpacing, Face::regular, kNotesSize, std::move(line));
  }
  y += 6;
  page.rules.push_back({geometry.left, y, geometry.right});
  return y + 12;
}

// Flows the clues down the frames; more pages (each with its header and three
// columns) are added when they run out, unless onePage. False when they did
// not fit on one page.
class ClueFlow {
 public:
  ClueFlow(SheetLayout& layout, std::vector<Frame> frames, const PrintSheet& sheet, const Geometry& geometry,
           const TextMeasure& measure, double size)
      : layout_(layout),
        frames_(std::move(frames)),
        sheet_(sheet),
        geometry_(geometry),
        measure_(measure),
        size_(size),
        line_(size * kLineSpacing),
        y_(frames_.front().top) {
    int largest = 0;
    for (const PrintClueList& list : sheet.clueLists)
      for (const PrintClue& clue : list.clues) largest = std::max(largest, clue.number);
    numberWidth_ = measure.width(std::to_string(largest), Face::bold, size);
    textWidth_ = geometry.columnWidth - numberWidth_ - kNumberGap;
  }

  bool flow(bool onePage) {
    onePage_ = onePage;
    for (const PrintClueList& list : sheet_.clueLists) {
      const double headingSize = size_ + kHeadingGrowth;
      const double before = y_ > frame().top ? size_ * 0.8 : 0;
      const std::vector<std::string> first =
          list.clues.empty() ? std::vector<std::string>{} : lines(list.clues.front());
      // The heading goes with its first clue.
      if (!room(before + headingSize * 1.5 + static_cast<double>(first.size()) * line_)) return false;
      y_ += y_ > frame().top ? before : 0;
      placeText(page(), frame().x, y_ + headingSize, Face::bold, headingSize, list.heading);
      y_ += headingSize * 1.5;
      for (const PrintClue& clue : list.clues)
        if (!placeClue(clue, &clue == &list.clues.front() ? first : lines(clue))) return false;
    }
    return true;
  }

 private:
  std::vector<std::string> lines(const PrintClue& clue) const {
    return wrappedLines(clue.text, textWidth_, Face::regular, size_, measure_);
  }
  const Frame& frame() const { return frames_[current_]; }
  LaidOutPage& page() { return layout_.pages[frame().page]; }

  // Makes room for height below y, in the next frame if need be.
  bool room(double height) {
    while (y_ + height > frame().bottom && !(y_ <= frame().top && height > frame().bottom - frame().top)) {
      if (current_ + 1 == frames_.size() && (onePage_ || !addPage())) return false;
      ++current_;
      y_ = frame().top;
    }
    return true;
  }

  bool addPage() {
    const std::size_t number = layout_.pages.size();
    LaidOutPage& added = layout_.pages.emplace_back();
    const double top = placeHeader(added, sheet_.title.empty() ? "Continued" : sheet_.title + " (continued)", nullptr,
                                   geometry_, measure_);
    for (int column = 0; column < kColumns; ++column)
      frames_.push_back({geometry_.columnX(column), top, geometry_.contentBottom, number});
    return true;
  }

  bool placeClue(const PrintClue& clue, const std::vector<std::string>& lines) {
    // A clue stays in one column unless it is longer than a whole column.
    if (!room(static_cast<double>(lines.size()) * line_)) return false;
    const std::string number = std::to_string(clue.number);
    const double numberX = frame().x + numberWidth_ - measure_.width(number, Face::bold, size_);
    placeText(page(), numberX, y_ + size_, Face::bold, size_, number);
    for (const std::string& text : lines) {
      if (!room(line_)) return false;
      placeText(page(), frame().x + numberWidth_ + kNumberGap, y_ + size_, Face::regular, size_, text);
      y_ += line_;
    }
    y_ += size_ * 0.25;
    return true;
  }

  SheetLayout& layout_;
  std::vector<Frame> frames_;
  const PrintSheet& sheet_;
  const Geometry& geometry_;
  const TextMeasure& measure_;
  double size_;
  double line_;
  double numberWidth_ = 0;
  double textWidth_ = 0;
  bool onePage_ = true;
  std::size_t current_ = 0;
  double y_;
};

// The copyright at the foot of each page, and the page's number when there are several.
void placeFooters(SheetLayout& layout, const std::vector<std::string>& copyright, const Geometry& geometry,
                  const TextMeasure& measure) {
  const std::size_t pages = layout.pages.size();
  for (std::size_t index = 0; index < pages; ++index) {
    LaidOutPage& page = layout.pages[index];
    double baseline =
        geometry.paper.heightPoints - kMargin - static_cast<double>(copyright.size() - 1) * kFooterSize * kLineSpacing;
    for (const std::string& line : copyright) {
      placeText(page, geometry.left, baseline, Face::regular, kFooterSize, line);
      baseline += kFooterSize * kLineSpacing;
    }
    if (pages == 1) continue;
    const std::string number = "Page " + std::to_string(index + 1) + " of " + std::to_string(pages);
    placeText(page, geometry.right - measure.width(number, Face::regular, kFooterSize),
              geometry.paper.heightPoints - kMargin, Face::regular, kFooterSize, number);
  }
}

}  // namespace

std::vector<std::string> wrappedLines(std::string_view text, double width, Face face, double size,
                                      const TextMeasure& measure) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isSpace(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    if (end == at) break;
    std::string_view word = text.substr(at, end - at);
    at = end;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (measure.width(joined, face, size) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    while (measure.width(word, face, size) > width) {
      const std::size_t fits = fittingPrefix(word, width, face, size, measure);
      lines.emplace_back(word.substr(0, fits));
      word.remove_prefix(fits);
    }
    line = std::string(word);
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

SheetLayout layOutSheet(const PrintSheet& sheet, PaperSize paper, const TextMeasure& measure) {
  Geometry geometry{paper};
  geometry.right = paper.widthPoints - kMargin;
  geometry.columnWidth = (geometry.contentWidth() - (kColumns - 1) * kColumnGap) / kColumns;
  const std::vector<std::string> copyright =
      sheet.copyright.empty()
          ? std::vector<std::string>{}
          : wrappedLines(sheet.copyright, geometry.contentWidth() * 0.75, Face::regular, kFooterSize, measure);
  geometry.contentBottom = paper.heightPoints - kMargin - kFooterSize * 2 -
                           static_cast<double>(copyright.size()) * kFooterSize * kLineSpacing;

  // The first page: the header, the grid over the right two columns, the
  // clues down the left column and on under the grid.
  SheetLayout layout;
  for (double size = kLargestClueSize; size >= kSmallestClueSize - 1e-9; size -= kClueSizeStep) {
    layout = SheetLayout{};
    layout.clueSize = size;
    LaidOutPage& first = layout.pages.emplace_back();
    const double top = placeHeader(first, sheet.title, &sheet, geometry, measure);
    const double square = std::min({kLargestSquare, (2 * geometry.columnWidth + kColumnGap) / sheet.width,
                                    (geometry.contentBottom - top) * kGridShareOfHeight / sheet.height});
    first.grids.push_back({geometry.right - square * sheet.width, top, square, false});
    const double underGrid = top + square * sheet.height + kGridGap;
    std::vector<Frame> frames = {{geometry.columnX(0), top, geometry.contentBottom, 0}};
    for (int column = 1; column < kColumns; ++column)
      frames.push_back({geometry.columnX(column), underGrid, geometry.contentBottom, 0});
    const bool last = size - kClueSizeStep < kSmallestClueSize - 1e-9;
    if (ClueFlow(layout, std::move(frames), sheet, geometry, measure, size).flow(!last)) break;
  }

  if (sheet.withSolution) {
    LaidOutPage& page = layout.pages.emplace_back();
    const double top =
        placeHeader(page, sheet.title.empty() ? "Solution" : "Solution: " + sheet.title, nullptr, geometry, measure);
    const double square = std::min(
        {kLargestSquare, geometry.contentWidth() / sheet.width, (geometry.contentBottom - top) / sheet.height});
    page.grids.push_back({geometry.left + (geometry.contentWidth() - square * sheet.width) / 2, top, square, true});
  }
  placeFooters(layout, copyright, geometry, measure);
  return layout;
}

}  // namespace vanto
