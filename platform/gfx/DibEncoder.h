#pragma once
// Writes packed DIBs (header, colour table, bits) from palette indices: 1, 4
// or 8 bits uncompressed, RLE8 or RLE4, always bottom-up. For generated
// artwork, tests and benchmarks.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/PackedDib.h"

namespace platform {

// indices: width * height palette indices, top row first. Returns an empty
// vector for an impossible request (bit count and compression that do not
// match, too few indices, an index beyond the bit count).
std::vector<uint8_t> EncodePackedDib(std::span<const uint8_t> indices, int width, int height, int bitCount,
                                     uint32_t compression, std::span<const Color> palette);

}  // namespace platform
