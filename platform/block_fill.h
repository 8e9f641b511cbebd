// The flood fill of a small region bounded by another colour, such as the
// square a key erases, on bit masks: each row of a block of 64 rows of 32 or
// 64 columns around the seed is read once into a mask of its border pixels
// and one of its paint pixels, and the fill's steps run on the masks. A
// region that may reach out of the block, or a queue that would reach its
// limit, is given back with the pixels as they were, for the word-wide fill
// to do from the start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/frame.h"

namespace vanto {

// Fills from the seed (inside the viewport, not of the border colour) with
// the word-wide fill's steps: the same pixels and the same queue peak, which
// it returns. Returns nothing, having left the pixels as they were, when the
// paint colour is the border colour, when the fill may leave a block of 32
// columns and then one of 64, or when its queue would hold `queueLimit`
// spans.
std::optional<std::size_t> fillInBlock(std::uint8_t* pixels, const Rect& view, Pixel seed, std::uint8_t paint,
                                       std::uint8_t border, std::size_t queueLimit);

}  // namespace vanto
