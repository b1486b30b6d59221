/*
 * Writes a DIB header field by field in little-endian order, pads it to headerSize, appends colors
 * entries from the fixed TestColor table, and then appends the caller's bits unchanged. DibSpec
 * keeps the number of table entries written apart from the clrUsed the header claims, and lets
 * headerSize and planes be set freely, so a test can build a header that disagrees with its data.
 */
#pragma once
// Builds small packed DIBs for tests: a 40-byte header, a colour table and
// the given bits.
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"

namespace platform::test {

// The colour of table index i in every test bitmap.
inline Color TestColor(int i) {
    static const Color colors[16] = {
        Rgb(0, 0, 0),       Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(0, 0, 255),
        Rgb(255, 255, 0),   Rgb(0, 255, 255), Rgb(255, 0, 255), Rgb(255, 255, 255),
        Rgb(128, 0, 0),     Rgb(0, 128, 0),   Rgb(0, 0, 128),   Rgb(128, 128, 0),
        Rgb(0, 128, 128),   Rgb(128, 0, 128), Rgb(128, 128, 128), Rgb(64, 64, 64),
    };
    // Masking with 15 wraps any index onto the table, so index 17 gives red, the same as index 1.
    return colors[i & 15];
}

struct DibSpec {
    int width = 0;
    int height = 0;  // negative: top-down
    int bitCount = 8;
    uint32_t compression = 0;
    int colors = 16;        // table entries written
    uint32_t clrUsed = 16;  // as the header says
    uint32_t headerSize = 40;
    uint16_t planes = 1;
};

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // Writes the least significant byte first, so 40 becomes 28 00 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline std::vector<uint8_t> MakeDib(const DibSpec& s, const std::vector<uint8_t>& bits) {
    std::vector<uint8_t> out;
    Put32(out, s.headerSize);
    Put32(out, static_cast<uint32_t>(s.width));
    // A negative height keeps its two's-complement bits, so -4 is written as FC FF FF FF.
    Put32(out, static_cast<uint32_t>(s.height));
    out.push_back(static_cast<uint8_t>(s.planes));
    out.push_back(static_cast<uint8_t>(s.planes >> 8));
    out.push_back(static_cast<uint8_t>(s.bitCount));
    out.push_back(0);
    Put32(out, s.compression);
    // The image size field is the length of the given bits, not a size worked out from width and
    // height.
    Put32(out, static_cast<uint32_t>(bits.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, s.clrUsed);
    Put32(out, 0);
    while (out.size() < s.headerSize) out.push_back(0);
    for (int i = 0; i < s.colors; ++i) {
        Color c = TestColor(i);
        // Each entry is blue, green, red and a zero byte.
        out.push_back(static_cast<uint8_t>(BlueOf(c)));
        out.push_back(static_cast<uint8_t>(GreenOf(c)));
        out.push_back(static_cast<uint8_t>(RedOf(c)));
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

}  // namespace platform::test
