// Reading palette PNGs back (for the tests and tools that compare screens),
// through libpng. libpng reports failures by longjmp; the function that calls
// setjmp writes only into an object its caller owns, so nothing in its own
// frame changes between the jump point and a jump back.
#include <png.h>

#include <cerrno>
#include <cstdio>

#include "hosts/files/file_writer.h"
#include "hosts/screenshots/screenshot.h"

namespace vanto {

namespace {

void recordPngError(png_structp png, png_const_charp message) {
  if (auto* text = static_cast<std::string*>(png_get_error_ptr(png))) *text = message;
  png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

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
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    reading.message = "not a palette PNG";
    return false;
  }
  png_set_packing(png);  // 1-, 2- and 4-bit indices to one byte each
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  reading.width = png_get_image_width(png, info);
  reading.height = png_get_image_height(png, info);
  reading.pixels.resize(std::size_t(reading.width) * reading.height);
  reading.rows.resize(reading.height);
  for (png_uint_32 y = 0; y < reading.height; ++y)
    reading.rows[y] = reading.pixels.data() + std::size_t(y) * reading.width;
  png_read_image(png, reading.rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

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
  for (std::uint8_t index : reading.pixels) {
    if (index >= kColourCount) return {kBadFileNumber, "a palette index beyond the 16 colours"};
  }
  image.width = static_cast<int>(reading.width);
  image.height = static_cast<int>(reading.height);
  image.pixels = std::move(reading.pixels);
  return {};
}

}  // namespace vanto
