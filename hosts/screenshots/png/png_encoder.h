// The PNG encoder, the one part of a screenshot that needs libpng. The program
// keeps it in a module of its own, loaded for the first screenshot, so that
// scripted runs without one never load libpng or zlib; the tools, the tests
// and the window module link it in. Its entry is plain C, so that nothing of
// the C++ library crosses between the program and the module.
#pragma once

#include <cstddef>
#include <string>

extern "C" {

// Receives the file's bytes as they are made.
using Vanto14PngSink = void (*)(void* sink, const unsigned char* bytes, std::size_t length);

// Encodes width x height indices (row-major, each below 16) as a palette PNG
// with 4-bit indices, the 16 colours of paletteRgb (r, g, b each) and zlib's
// level `compression`. Returns 1; or 0 with the reason in problem (cut to
// problemSize, terminated).
int vanto14EncodePng(const unsigned char* pixels, int width, int height, const unsigned char* paletteRgb,
                     int compression, Vanto14PngSink sink, void* sinkContext, char* problem, std::size_t problemSize);
}

namespace vanto {

using PngEncoder = decltype(&vanto14EncodePng);

// The encoder a program writes its screenshots with, chosen when it is
// linked: vanto_png_linked (png_linked.cpp) gives the encoder linked in,
// vanto_png_loaded (png_loaded.cpp) the screenshot module's, loaded at the
// first screenshot. Null, with the reason in problem, when there is none.
PngEncoder pngEncoder(std::string& problem);

}  // namespace vanto
