// The encoder of the program's screenshot module, loaded at the first
// screenshot, so that a run without one never loads libpng or zlib.
#include "hosts/modules/module_loader.h"
#include "hosts/screenshots/png/png_encoder.h"

namespace vanto {

PngEncoder pngEncoder(std::string& problem) { return reinterpret_cast<PngEncoder>(loadModule(kPngModule, problem)); }

}  // namespace vanto
