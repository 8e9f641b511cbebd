// A room above the crossword-file layer that reaches for one of its codecs.
#include "formats/private/inflate.h"

std::size_t inflatedSize(std::string_view bytes) { return vanto::inflate(bytes, 1024).value_or("").size(); }
