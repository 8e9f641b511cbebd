// Screenshots as palette PNGs, encoded in memory with 4-bit indices (by the
// encoder linked in, or by the program's screenshot module: pngEncoder) and written by the
// safe file writer. The palette is always the program's 16 colours, so a
// golden image compares by index alone.
#include "hosts/screenshots/screenshot.h"

#include <string>

#include "hosts/files/file_writer.h"
#include "hosts/screenshots/png/png_encoder.h"

namespace vanto {

namespace {

void appendToString(void* bytes, const unsigned char* data, std::size_t length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

IndexedImage captureScreen(const Screen& screen) {
  IndexedImage image;
  std::vector<std::uint8_t> textPicture;
  const ShownFrame shown = shownFrame(screen, textPicture);
  image.width = kScreenWidth;
  image.height = shown.height;
  if (shown.pixels == textPicture.data()) {
    image.pixels = std::move(textPicture);
  } else {
    image.pixels.assign(shown.pixels, shown.pixels + std::size_t{kScreenWidth} * std::size_t(shown.height));
  }
  return image;
}

std::string encodeIndexedPng(const IndexedImage& image, std::string& problem, int compression) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
    problem = "the image size does not match its pixels";
    return {};
  }
  for (std::uint8_t index : image.pixels) {
    if (index >= kColourCount) {
      problem = "a pixel holds no colour number 0..15";
      return {};
    }
  }
  const PngEncoder encode = pngEncoder(problem);
  if (!encode) return {};
  unsigned char palette[3 * kColourCount];
  for (int i = 0; i < kColourCount; ++i) {
    palette[3 * i] = kPalette[i].r;
    palette[3 * i + 1] = kPalette[i].g;
    palette[3 * i + 2] = kPalette[i].b;
  }
  std::string bytes;
  char reason[200] = "";
  if (!encode(image.pixels.data(), image.width, image.height, palette, compression, appendToString, &bytes, reason,
              sizeof reason)) {
    problem = reason;
    return {};
  }
  return bytes;
}

IoResult writeIndexedPng(const IndexedImage& image, const std::string& path) {
  std::string problem;
  const std::string bytes = encodeIndexedPng(image, problem);
  if (bytes.empty()) return {kIllegalFunctionCall, problem};
  return writeFileSafely(path, bytes);
}

}  // namespace vanto
