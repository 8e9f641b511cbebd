// The encoder linked into the program itself (the tools, the tests and the
// window module).
#include "hosts/screenshots/png/png_encoder.h"

namespace vanto {

PngEncoder pngEncoder(std::string&) { return &vanto14EncodePng; }

}  // namespace vanto
