// The pixel faces of the grid's smaller squares, as pictures: each is turned
// into one drawing string of runs of pixels, drawn from the letter origin like
// the large glyphs (a blank column first, so the origin itself is never drawn
// on). The capitals and digits are drawn for each face; the other signs an
// answer may hold are the text font's, each fitted to the face's height.
#include "art/small_letters.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawstring.h"
#include "platform/font.h"

namespace vanto {

namespace {

constexpr int kColumns = 5;
template <std::size_t Rows>
using Picture = std::array<std::string_view, Rows>;  // top row first, # = ink

// clang-format off
constexpr std::array<Picture<7>, 26> kSmallCapitals = {{
    {{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},  // A
    {{"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},  // B
    {{".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},  // C
    {{"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},  // D
    {{"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},  // E
    {{"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},  // F
    {{".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},  // G
    {{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},  // H
    {{".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},  // I
    {{"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},  // J
    {{"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},  // K
    {{"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},  // L
    {{"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},  // M
    {{"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},  // N
    {{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},  // O
    {{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},  // P
    {{".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},  // Q
    {{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},  // R
    {{".####", "#....", "#....", ".###.", "....#", "....#", "####."}},  // S
    {{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},  // T
    {{"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},  // U
    {{"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},  // V
    {{"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},  // W
    {{"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},  // X
    {{"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},  // Y
    {{"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},  // Z
}};

constexpr std::array<Picture<7>, 10> kSmallDigits = {{
    {{".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},  // 0
    {{"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},  // 1
    {{".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},  // 2
    {{"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},  // 3
    {{"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},  // 4
    {{"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},  // 5
    {{"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},  // 6
    {{"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},  // 7
    {{".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},  // 8
    {{".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},  // 9
}};

// The tiny face shares a square's height with a clue number in the small
// digits, so its digits are those digits' shapes.
constexpr std::array<Picture<5>, 26> kTinyCapitals = {{
    {{".###.", "#...#", "#####", "#...#", "#...#"}},  // A
    {{"####.", "#...#", "####.", "#...#", "####."}},  // B
    {{".####", "#....", "#....", "#....", ".####"}},  // C
    {{"####.", "#...#", "#...#", "#...#", "####."}},  // D
    {{"#####", "#....", "####.", "#....", "#####"}},  // E
    {{"#####", "#....", "####.", "#....", "#...."}},  // F
    {{".####", "#....", "#..##", "#...#", ".###."}},  // G
    {{"#...#", "#...#", "#####", "#...#", "#...#"}},  // H
    {{".###.", "..#..", "..#..", "..#..", ".###."}},  // I
    {{"..###", "...#.", "...#.", "#..#.", ".##.."}},  // J
    {{"#...#", "#..#.", "###..", "#..#.", "#...#"}},  // K
    {{"#....", "#....", "#....", "#....", "#####"}},  // L
    {{"#...#", "##.##", "#.#.#", "#...#", "#...#"}},  // M
    {{"#...#", "##..#", "#.#.#", "#..##", "#...#"}},  // N
    {{".###.", "#...#", "#...#", "#...#", ".###."}},  // O
    {{"####.", "#...#", "####.", "#....", "#...."}},  // P
    {{".###.", "#...#", "#.#.#", "#..#.", ".##.#"}},  // Q
    {{"####.", "#...#", "####.", "#..#.", "#...#"}},  // R
    {{".####", "#....", ".###.", "....#", "####."}},  // S
    {{"#####", "..#..", "..#..", "..#..", "..#.."}},  // T
    {{"#...#", "#...#", "#...#", "#...#", ".###."}},  // U
    {{"#...#", "#...#", "#...#", ".#.#.", "..#.."}},  // V
    {{"#...#", "#...#", "#.#.#", "##.##", "#...#"}},  // W
    {{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},  // X
    {{"#...#", ".#.#.", "..#..", "..#..", "..#.."}},  // Y
    {{"#####", "...#.", "..#..", ".#...", "#####"}},  // Z
}};

constexpr std::array<Picture<5>, 10> kTinyDigits = {{
    {{".###.", ".#.#.", ".#.#.", ".#.#.", ".###."}},  // 0
    {{"..#..", ".##..", "..#..", "..#..", ".###."}},  // 1
    {{".###.", "...#.", ".###.", ".#...", ".###."}},  // 2
    {{".###.", "...#.", "..##.", "...#.", ".###."}},  // 3
    {{".#.#.", ".#.#.", ".###.", "...#.", "...#."}},  // 4
    {{".###.", ".#...", ".###.", "...#.", ".###."}},  // 5
    {{".###.", ".#...", ".###.", ".#.#.", ".###."}},  // 6
    {{".###.", "...#.", "...#.", "..#..", "..#.."}},  // 7
    {{".###.", ".#.#.", ".###.", ".#.#.", ".###."}},  // 8
    {{".###.", ".#.#.", ".###.", "...#.", ".###."}},  // 9
}};
// clang-format on

// The text font's capitals stand on row 11 of their cell and rise to row 2.
constexpr int kFontBaseline = 11;
constexpr int kFontCapTop = 2;
constexpr int kFontInkColumns = 7;

bool fontInk(char c, int row, int column) {
  return (kVgaFont[static_cast<unsigned char>(c)][static_cast<std::size_t>(row)] >> (7 - column)) & 1;
}

// A sign of the text font fitted to `rows` rows and the face's five columns:
// a pixel is ink where at least half of the font's pixels it covers are.
std::vector<std::string> fittedSign(char c, int rows) {
  const int fontRows = kFontBaseline - kFontCapTop + 1;
  std::vector<std::string> picture(static_cast<std::size_t>(rows), std::string(kColumns, '.'));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      int ink = 0, all = 0;
      for (int fr = row * fontRows / rows; fr < (row + 1) * fontRows / rows; ++fr) {
        for (int fc = column * kFontInkColumns / kColumns; fc < (column + 1) * kFontInkColumns / kColumns; ++fc) {
          ++all;
          ink += fontInk(c, kFontCapTop + fr, fc);
        }
      }
      if (2 * ink >= all && ink > 0) picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '#';
    }
  }
  return picture;
}

std::string signedNumber(int n) { return (n < 0 ? "-" : "+") + std::to_string(n < 0 ? -n : n); }

// Row by row from the bottom, each run of ink as a blank move to its start
// and a line along it; a run of one pixel is a line of no length. The last
// `below` rows lie under the origin's row.
std::string strokesOf(const std::vector<std::string>& picture, int below = 0) {
  std::string strokes;
  const int rows = static_cast<int>(picture.size());
  int x = 0, y = 0;  // the pen, from the origin
  for (int row = rows - 1; row >= 0; --row) {
    const std::string& line = picture[static_cast<std::size_t>(row)];
    const int columns = static_cast<int>(line.size());
    const int runY = row - (rows - 1 - below);
    for (int column = 0; column < columns; ++column) {
      if (line[static_cast<std::size_t>(column)] != '#') continue;
      int end = column;
      while (end + 1 < columns && line[static_cast<std::size_t>(end + 1)] == '#') ++end;
      const int runX = 1 + column;
      strokes += "bm" + signedNumber(runX - x) + "," + signedNumber(runY - y);
      strokes += "r" + std::to_string(end - column);
      x = runX + (end - column);
      y = runY;
      column = end;
    }
  }
  if (strokes.empty()) return strokes;
  return strokes + "bm" + signedNumber(-x) + "," + signedNumber(-y);  // back to the origin
}

template <std::size_t Rows>
std::vector<std::string> lines(const Picture<Rows>& picture) {
  return std::vector<std::string>(picture.begin(), picture.end());
}

std::vector<std::string> pictureOf(char c, PixelFace face) {
  const bool small = face == PixelFace::small;
  if (c >= 'A' && c <= 'Z') {
    const auto k = static_cast<std::size_t>(c - 'A');
    return small ? lines(kSmallCapitals[k]) : lines(kTinyCapitals[k]);
  }
  if (c >= '0' && c <= '9') {
    const auto k = static_cast<std::size_t>(c - '0');
    return small ? lines(kSmallDigits[k]) : lines(kTinyDigits[k]);
  }
  if (!CellEntry::isAnswerCharacter(c)) return {};
  return fittedSign(c, faceHeight(face));
}

// Each face's strings, made once: slot k is the character 33 + k.
constexpr int kFirstSign = '!';
constexpr int kSigns = '~' - '!' + 1;
const std::array<std::string, kSigns>& faceStrokes(PixelFace face) {
  static const auto made = [](PixelFace f) {
    std::array<std::string, kSigns> strokes;
    for (int k = 0; k < kSigns; ++k)
      strokes[static_cast<std::size_t>(k)] = strokesOf(pictureOf(char(kFirstSign + k), f));
    return strokes;
  };
  static const std::array<std::string, kSigns> small = made(PixelFace::small);
  static const std::array<std::string, kSigns> tiny = made(PixelFace::tiny);
  return face == PixelFace::small ? small : tiny;
}

}  // namespace

int faceHeight(PixelFace face) { return face == PixelFace::small ? kSmallLetterHeight : kTinyLetterHeight; }
int faceAdvance(PixelFace face) { return face == PixelFace::small ? kSmallLetterAdvance : kTinyLetterAdvance; }

std::string smallLetterStrokes(char letter, PixelFace face) {
  if (letter < kFirstSign || letter > '~') return {};
  return faceStrokes(face)[static_cast<std::size_t>(letter - kFirstSign)];
}

void drawSmallLetter(Surface& surface, char letter, Colour colour, PixelFace face) {
  const std::string strokes = smallLetterStrokes(letter, face);
  if (strokes.empty()) return;
  drawString(surface, "c" + std::to_string(number(colour)) + strokes);
}

std::string fontSignStrokes(char sign) {
  if (!CellEntry::isAnswerCharacter(sign)) return {};
  // Row 1 to the row under the baseline, so that "$" keeps its strokes.
  std::vector<std::string> picture;
  for (int row = 1; row <= kFontBaseline + 1; ++row) {
    std::string line = ".";  // a column more, so it starts where the capitals do
    for (int column = 0; column < kGlyphWidth; ++column) line += fontInk(sign, row, column) ? '#' : '.';
    picture.push_back(line);
  }
  return strokesOf(picture, 1);
}

}  // namespace vanto
