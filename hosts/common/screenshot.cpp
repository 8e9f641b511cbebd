// Screenshots as palette PNGs through libpng, encoded in memory with 4-bit
// indices and written by the safe file writer. The palette is always the
// program's 16 colours, so a golden image compares by index alone. libpng
// reports failures by longjmp; the two functions that call it write only into
// objects their callers own, so nothing in their own frames changes between
// the jump point and a jump back.
#include "hosts/common/screenshot.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hosts/common/file_writer.h"

namespace vanto {

namespace {

// Sixteen pixel rows to each text row: 25 rows make the 400 of a text-mode image.
constexpr int kTextModeHeight = kTextRows * 16;

// libpng does not allow an error handler to return, so the message is copied into the caller's
// string first and the jump then goes back to the setjmp in the encoder or decoder.
void recordPngError(png_structp png, png_const_charp message) {
  if (auto* text = static_cast<std::string*>(png_get_error_ptr(png))) *text = message;
  png_longjmp(png, 1);
}

// Without a handler given here libpng would print its warnings on standard error.
void ignorePngWarning(png_structp, png_const_charp) {}

void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A null flush handler would make libpng fall back to its own, which takes the io pointer for a
// FILE; here it is a string.
void flushNothing(png_structp) {}

// Two pixels a byte, the left one in the high half, as PNG packs 4-bit rows.
void packRow(const std::uint8_t* pixels, int width, std::vector<png_byte>& row) {
  // Pixels 1, 2, 3, 4, 5 fill two bytes here, 0x12 and 0x34; the odd last one becomes 0x50 below,
  // which lands in the right byte because the caller sized the row to (width + 1) / 2.
  for (int x = 0; x + 1 < width; x += 2) row[std::size_t(x / 2)] = png_byte(pixels[x] << 4 | pixels[x + 1]);
  if (width % 2) row.back() = png_byte(pixels[width - 1] << 4);
}

bool encodePalettePng(std::string& bytes, std::vector<png_byte>& row, const IndexedImage& image, int compression,
                      std::string& message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, recordPngError, ignorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // setjmp gives 0 when first called and 1 when a libpng call further down fails, so a later error
  // lands here too. Destroying accepts pointers that are still null, and an empty message means
  // libpng gave no reason.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (message.empty()) message = "out of memory";
    return false;
  }
  png_set_write_fn(png, &bytes, appendToBytes, flushNothing);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kColourCount];
  for (int i = 0; i < kColourCount; ++i) palette[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b};
  png_set_PLTE(png, info, palette, kColourCount);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    packRow(image.pixels.data() + std::size_t(y) * std::size_t(image.width), image.width, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct PngReading {
  std::string message;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
};

bool decodePalettePng(std::FILE* file, PngReading& reading) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading.message, recordPngError, ignorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (reading.message.empty()) reading.message = "out of memory";
    return false;
  }
  png_init_io(png, file);
  // The caller has read the 8 signature bytes already; without this libpng would look for them
  // again and reject the file.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    reading.message = "not a palette PNG";
    return false;
  }
  png_set_packing(png);  // 1-, 2- and 4-bit indices to one byte each
  png_set_interlace_handling(png);
  // Applies the two requests above, so that a row takes one byte a pixel, which the buffer sizes
  // below count on.
  png_read_update_info(png, info);
  reading.width = png_get_image_width(png, info);
  reading.height = png_get_image_height(png, info);
  reading.pixels.resize(std::size_t(reading.width) * reading.height);
  reading.rows.resize(reading.height);
  // The row pointers lead into pixels, so it must not be resized from here until the image is
  // read.
  for (png_uint_32 y = 0; y < reading.height; ++y)
    reading.rows[y] = reading.pixels.data() + std::size_t(y) * reading.width;
  png_read_image(png, reading.rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

IndexedImage captureScreen(const Screen& screen) {
  IndexedImage image;
  image.width = kScreenWidth;
  if (screen.surface.displayMode() == DisplayMode::graphics) {
    image.height = kScreenHeight;
    image.pixels.assign(screen.surface.frame().pixels().begin(), screen.surface.frame().pixels().end());
  } else {
    image.height = kTextModeHeight;
    image.pixels.assign(std::size_t(kScreenWidth) * kTextModeHeight, 0);
    renderTextMode(screen.text, image.pixels.data());
  }
  return image;
}

// An empty result means failure, with the reason in problem; a finished PNG is never empty, and
// what a failed encoding had appended is dropped.
std::string encodeIndexedPng(const IndexedImage& image, std::string& problem, int compression) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
    problem = "the image size does not match its pixels";
    return {};
  }
  // Checked before packing: a right-hand pixel of 17 (0x11) would spill a bit into its left
  // neighbour's half of the byte.
  for (std::uint8_t index : image.pixels) {
    if (index >= kColourCount) {
      problem = "a pixel holds no colour number 0..15";
      return {};
    }
  }
  std::string bytes;
  std::vector<png_byte> row((std::size_t(image.width) + 1) / 2);
  if (!encodePalettePng(bytes, row, image, compression, problem)) return {};
  return bytes;
}

IoResult writeIndexedPng(const IndexedImage& image, const std::string& path) {
  std::string problem;
  const std::string bytes = encodeIndexedPng(image, problem);
  if (bytes.empty()) return {kIllegalFunctionCall, problem};
  return writeFileSafely(path, bytes);
}

// The image is assigned only after the checks have passed, so a failed read leaves the caller's as
// it was.
IoResult readIndexedPng(const std::string& path, IndexedImage& image) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return fileFailure(errno, "cannot open");
  png_byte signature[8] = {};
  if (std::fread(signature, 1, sizeof signature, file) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0) {
    std::fclose(file);
    return {kBadFileNumber, "not a PNG file"};
  }
  PngReading reading;
  const bool decoded = decodePalettePng(file, reading);
  std::fclose(file);
  if (!decoded) return {kBadFileNumber, reading.message};
  // An 8-bit file can hold indices up to 255. The palette's colours are not compared, just the
  // range of the indices.
  for (std::uint8_t index : reading.pixels) {
    if (index >= kColourCount) return {kBadFileNumber, "a palette index beyond the 16 colours"};
  }
  image.width = static_cast<int>(reading.width);
  image.height = static_cast<int>(reading.height);
  image.pixels = std::move(reading.pixels);
  return {};
}

}  // namespace vanto
