// Screenshots in the one format every tool reads: a palette PNG (colour type
// 3) whose 16 entries are the program's colours in order, so a pixel's index
// is its colour number. 640x480 in the graphics mode, 640x400 in the text mode.
// They are written with 4-bit indices; the reader takes 8-bit files as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace vanto {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colour numbers, row-major
};

// The screen as it stands, in its display mode's size.
IndexedImage captureScreen(const Screen& screen);

// zlib's level for screenshots, chosen on the game's own screens: above it a
// screen takes far longer to encode for a file barely smaller.
inline constexpr int kScreenshotCompression = 6;

// The image as PNG file bytes. Fails, with error set and nothing in png, on
// a size that does not match the pixels or an index that is no colour number.
bool encodeIndexedPng(const IndexedImage& image, std::vector<std::uint8_t>& png, std::string& error,
                      int compression = kScreenshotCompression);

bool writeIndexedPng(const IndexedImage& image, const std::string& path, std::string* error = nullptr);
bool readIndexedPng(const std::string& path, IndexedImage& image, std::string* error = nullptr);
inline bool writeScreenshotPng(const Screen& screen, const std::string& path, std::string* error = nullptr) {
  return writeIndexedPng(captureScreen(screen), path, error);
}

}  // namespace vanto
