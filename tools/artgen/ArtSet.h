#pragma once
// Every bitmap resource of the program, drawn, reduced to its colour table
// and encoded as a packed DIB.
#include <cstdint>
#include <string>
#include <vector>
#include "platform/gfx/Color.h"
#include "platform/gfx/Surface.h"

namespace artgen {

struct ArtResource {
    std::string name;  // "TOPVIEW" ...; empty for a numbered resource
    int id = 0;        // 219 ...; 0 for a named resource
    std::vector<uint8_t> dib;  // BITMAPINFOHEADER, colour table, bits
    std::string FileStem() const { return name.empty() ? std::to_string(id) : name; }
};

std::vector<ArtResource> BuildArtSet();

// A picture alone with a table of its own (1 << bits entries, exact kept
// exactly), encoded with the given compression.
std::vector<uint8_t> EncodeAlone(const platform::Surface& picture, int bits, uint32_t compression,
                                 platform::Color exact);

// A BMP file: the 14-byte file header, then the packed DIB.
std::vector<uint8_t> BmpFile(const std::vector<uint8_t>& dib);

}  // namespace artgen
