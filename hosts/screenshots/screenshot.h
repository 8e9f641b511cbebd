// Screenshots in the one format every tool reads: a palette PNG (colour type
// 3) whose 16 entries are the program's colours in order, so a pixel's index
// is its colour number. 640x480 in the graphics mode, 640x400 in the text mode.
// They are written with 4-bit indices; the reader takes 8-bit files as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/screen.h"

namespace vanto {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colour numbers, row-major
};

// The screen as it stands, in its display mode's size.
IndexedImage captureScreen(const Screen& screen);

// zlib's level for screenshots, chosen on the game's own screens: its quick
// matching encodes a screen in about a third of the time of level 6, and the
// file, 8 to 18 KiB, is still small (BM_Screenshot in vanto14-bench).
inline constexpr int kScreenshotCompression = 1;

// The image as the bytes of a PNG file; empty when it cannot be encoded (a
// size that does not match the pixels, an index beyond the 16 colours), with
// the reason in problem.
std::string encodeIndexedPng(const IndexedImage& image, std::string& problem, int compression = kScreenshotCompression);

// Writes the PNG through the safe file writer; the reason of a failure reads
// as the end of "cannot write PATH: REASON".
IoResult writeIndexedPng(const IndexedImage& image, const std::string& path);
// Reads a palette PNG of any bit depth (png_reader.cpp, with libpng).
IoResult readIndexedPng(const std::string& path, IndexedImage& image);
inline IoResult writeScreenshotPng(const Screen& screen, const std::string& path) {
  return writeIndexedPng(captureScreen(screen), path);
}

}  // namespace vanto
