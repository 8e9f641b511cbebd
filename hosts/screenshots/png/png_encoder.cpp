// The palette PNG encoder through libpng. libpng reports failures by longjmp;
// the function that calls setjmp writes only into objects its caller owns, so
// nothing in its own frame changes between the jump point and a jump back.
#include "hosts/screenshots/png/png_encoder.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kColours = 16;

// Travels through libpng as its I/O pointer, so that handOn() can reach the caller's sink.
struct Output {
  Vanto14PngSink sink;
  void* context;
};

// libpng does not allow an error handler to return. The message is saved first, then the jump
// lands at the setjmp in encodePalettePng(), which returns false.
void recordPngError(png_structp png, png_const_charp message) {
  if (auto* text = static_cast<std::string*>(png_get_error_ptr(png))) *text = message;
  png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

void handOn(png_structp png, png_bytep data, png_size_t length) {
  const auto* output = static_cast<const Output*>(png_get_io_ptr(png));
  output->sink(output->context, data, length);
}

void flushNothing(png_structp) {}

// Two pixels a byte, the left one in the high half, as PNG packs 4-bit rows.
void packRow(const unsigned char* pixels, int width, std::vector<png_byte>& row) {
  // Indices 3 and 10 become 0x3A. A right-hand index of 16 or more would spill into its
  // neighbour's half. With a width of 5 this loop fills bytes 0 and 1, and the fifth pixel goes
  // into the high half of byte 2.
  for (int x = 0; x + 1 < width; x += 2) row[std::size_t(x / 2)] = png_byte(pixels[x] << 4 | pixels[x + 1]);
  if (width % 2) row.back() = png_byte(pixels[width - 1] << 4);
}

// row is passed in because longjmp runs no destructors: a vector made here after the setjmp would
// not be released by a jump.
bool encodePalettePng(Output& output, std::vector<png_byte>& row, const unsigned char* pixels, int width, int height,
                      const unsigned char* paletteRgb, int compression, std::string& message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, recordPngError, ignorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A missing png, a missing info and a later libpng error all leave through this branch. The
  // destroy call accepts null pointers, and an empty message means that recordPngError() left no
  // reason.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (message.empty()) message = "out of memory";
    return false;
  }
  png_set_write_fn(png, &output, handOn, flushNothing);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kColours];
  for (int i = 0; i < kColours; ++i) palette[i] = {paletteRgb[3 * i], paletteRgb[3 * i + 1], paletteRgb[3 * i + 2]};
  png_set_PLTE(png, info, palette, kColours);
  // The header and palette must be set by now, since this call writes them out through handOn()
  // ahead of the rows.
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    packRow(pixels + std::size_t(y) * std::size_t(width), width, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// A failure can come after the sink has received bytes, so on 0 the caller must discard what it
// collected.
extern "C" int vanto14EncodePng(const unsigned char* pixels, int width, int height, const unsigned char* paletteRgb,
                                int compression, Vanto14PngSink sink, void* sinkContext, char* problem,
                                std::size_t problemSize) {
  Output output{sink, sinkContext};
  // Rounded up for an odd width: 5 pixels need 3 bytes, 640 need 320.
  std::vector<png_byte> row((std::size_t(width) + 1) / 2);
  std::string message;
  if (encodePalettePng(output, row, pixels, width, height, paletteRgb, compression, message)) return 1;
  if (problemSize > 0) {
    // One place is kept for the terminator: a buffer of 200 holds at most 199 characters. With a
    // size of 0, problem is never touched.
    const std::size_t length = std::min(message.size(), problemSize - 1);
    std::copy_n(message.data(), length, problem);
    problem[length] = '\0';
  }
  return 0;
}
