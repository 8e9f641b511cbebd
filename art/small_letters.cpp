// The small capitals of the grid's smaller squares, five pixels wide and seven
// tall, as pictures: each is turned into one drawing string of runs of pixels,
// drawn from the letter origin like the large glyphs (a blank column first,
// so the origin itself is never drawn on).
#include "art/small_letters.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/drawstring.h"

namespace vanto {

namespace {

constexpr int kRows = 7;
constexpr int kColumns = 5;
using Picture = std::array<std::string_view, kRows>;  // top row first, # = ink

// clang-format off
constexpr std::array<Picture, 26> kPictures = {{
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
// clang-format on

std::string signedNumber(int n) { return (n < 0 ? "-" : "+") + std::to_string(n < 0 ? -n : n); }

// Row by row from the bottom, each run of ink as a blank move to its start
// and a line along it; a run of one pixel is a line of no length.
std::string strokesOf(const Picture& picture) {
  std::string strokes;
  int x = 0, y = 0;  // the pen, from the origin
  for (int row = kRows - 1; row >= 0; --row) {
    const int runY = row - (kRows - 1);
    for (int column = 0; column < kColumns; ++column) {
      if (picture[row][column] != '#') continue;
      int end = column;
      while (end + 1 < kColumns && picture[row][end + 1] == '#') ++end;
      const int runX = 1 + column;
      strokes += "bm" + signedNumber(runX - x) + "," + signedNumber(runY - y);
      strokes += "r" + std::to_string(end - column);
      x = runX + (end - column);
      y = runY;
      column = end;
    }
  }
  return strokes + "bm" + signedNumber(-x) + "," + signedNumber(-y);  // back to the origin
}

const std::array<std::string, 26>& smallStrokes() {
  static const std::array<std::string, 26> strokes = [] {
    std::array<std::string, 26> made;
    for (std::size_t k = 0; k < made.size(); ++k) made[k] = strokesOf(kPictures[k]);
    return made;
  }();
  return strokes;
}

}  // namespace

std::string smallLetterStrokes(char letter) {
  if (letter < 'A' || letter > 'Z') return {};
  return smallStrokes()[static_cast<std::size_t>(letter - 'A')];
}

void drawSmallLetter(Surface& surface, char letter, Colour colour) {
  const std::string strokes = smallLetterStrokes(letter);
  if (strokes.empty()) return;
  drawString(surface, "c" + std::to_string(number(colour)) + strokes);
}

}  // namespace vanto
