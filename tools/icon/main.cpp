// Build-time tool: writes the program's icon, drawn from its own logo, as an
// RGBA PNG for the desktop.
//
//   vanto14-icon SIZE OUT.png
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "hosts/icon/logo_icon.h"

// Draws the logo as an RGBA image of the asked size, then has libpng encode it to the named file.
// Bad arguments return 2 before anything is opened; a failure to open, encode or close returns 1,
// so a build step can tell a usable icon from a failed one.
int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[1]) < 16 || std::atoi(argv[1]) > 512) {
    std::fputs("usage: vanto14-icon SIZE OUT.png   (SIZE 16..512)\n", stderr);
    return 2;
  }
  const vanto::RgbaImage icon = vanto::drawLogoIcon(std::atoi(argv[1]));
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file) {
    std::perror(argv[2]);
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back here, so this must come before the first write. A null
  // info also covers a failed png, and is tested first so that png_jmpbuf never sees null.
  if (!info || setjmp(png_jmpbuf(png))) {
    std::fprintf(stderr, "vanto14-icon: cannot write %s\n", argv[2]);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    return 1;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(icon.width), static_cast<png_uint_32>(icon.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_const_bytep> rows(static_cast<std::size_t>(icon.height));
  // Each row pointer skips y full rows of four bytes a pixel: at width 32, row 2 starts at byte
  // 256.
  for (int y = 0; y < icon.height; ++y)
    rows[static_cast<std::size_t>(y)] = &icon.rgba[static_cast<std::size_t>(y * icon.width * 4)];
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 ? 0 : 1;
}
